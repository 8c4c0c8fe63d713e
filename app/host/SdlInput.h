#pragma once
// Hands SDL's events to the engine's Input: the mouse as the primary pointer, fingers as
// touches, keys, and the screen's size in pixels and density. Positions become pixels with
// the origin at the bottom left. On a touch screen SDL also reports the first finger as the
// mouse, so the primary pointer follows the first touch. Main thread only.

#include <array>
#include <cstdint>

#include <SDL.h>

#include "engine/platform/Input.h"

namespace app {

class SdlInput {
public:
    explicit SdlInput(SDL_Window* window) : window_(window) {}

    // Reports one event; false when it asks to end the run (the window closed, Escape).
    bool Handle(const SDL_Event& event, engine::Input& input);
    // Reports the screen to `input` when its size or its display's density changed since the
    // last call (the window may move to another display).
    void SyncScreen(engine::Input& input);

private:
    glm::vec2 WindowToPixels(float x, float y) const;
    glm::vec2 UnitToPixels(float x, float y) const;
    // A small finger id for an SDL finger: the lowest one free when the touch begins.
    int FingerId(SDL_FingerID finger, bool begins);
    void ReleaseFinger(SDL_FingerID finger);

    SDL_Window* window_;
    int width_ = 0;  // drawable pixels
    int height_ = 0;
    float dpi_ = 0.f;  // of the window's display; 0 when SDL reports none
    static constexpr int kMaxFingers = 10;
    std::array<SDL_FingerID, kMaxFingers> fingers_{};
    std::array<bool, kMaxFingers> fingerUsed_{};
};

}  // namespace app
