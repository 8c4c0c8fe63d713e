/*
 * Passes vertical wheel steps and typed text to the GUI and ignores every other event type.
 */
#include "app/host/GuiEvents.h"

#include "engine/gui/ImmediateGui.h"

namespace app {

void FeedGui(const SDL_Event& event, engine::ImmediateGui& gui) {
    if (event.type == SDL_MOUSEWHEEL) {
        gui.AddWheel(static_cast<float>(event.wheel.y));
    } else if (event.type == SDL_TEXTINPUT) {
        gui.AddText(event.text.text);
    }
}

}  // namespace app
