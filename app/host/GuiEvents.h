#pragma once
// The SDL events the engine's input does not carry (the wheel, typed text), for the hosts that
// show the immediate-mode GUI (the window and the page).

#include <SDL.h>

namespace engine {
class ImmediateGui;
}

namespace app {

void FeedGui(const SDL_Event& event, engine::ImmediateGui& gui);

}  // namespace app
