/*
 * Turns drag events into screen fractions for OnDragPointer, dropping them when nobody listens or
 * a screen side is not positive.
 */
#include "src/input/ViewportDragInput.h"

#include "engine/core/Screen.h"

void ViewportDragInput::OnDrag(const engine::PointerEventData& eventData) {
    const engine::Vector2 screen(engine::Screen::Width(), engine::Screen::Height());
    if (OnDragPointer.Empty() || screen.x <= 0.f || screen.y <= 0.f) {
        return;
    }
    OnDragPointer.Invoke(eventData.delta / screen, eventData.position / screen);
}
