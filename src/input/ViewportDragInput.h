#pragma once
// Drags over the UI element this component sits on, in viewport units (fractions of the
// screen's width and height): OnDragPointer(delta, position). Main thread only.

#include "engine/core/CallbackList.h"
#include "engine/math/Vector.h"
#include "engine/ui/PointerHandlers.h"
#include "src/framework/Singleton.h"

class ViewportDragInput : public Singleton<ViewportDragInput>, public engine::IDragHandler {
public:
    engine::CallbackList<engine::Vector2, engine::Vector2> OnDragPointer;

    void OnDrag(const engine::PointerEventData& eventData) override;
};
