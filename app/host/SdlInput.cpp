/*
 * Turns SDL events into calls on the engine's Input. Handle picks the call by event type; mouse
 * positions go through WindowToPixels to a fraction of the window and then, as finger positions do
 * directly, through UnitToPixels to drawable pixels. That last step uses the size SyncScreen
 * cached, so SyncScreen has to run before the first pointer event, or positions come out as 0.
 * Finger slots carry a touch's small id from its down event to its up event.
 */
#include "app/host/SdlInput.h"

#include <cmath>
#include <optional>

namespace app {
namespace {

// Printable keys keep their ASCII code in both SDL2 and the engine; the rest are mapped.
std::optional<engine::KeyCode> ToKeyCode(SDL_Keycode key) {
    using engine::KeyCode;
    // SDL sets a high bit in the codes of keys without a character, such as the arrows, so those
    // fall through to the mappings below.
    if (key >= 0 && key < 128) {
        return static_cast<KeyCode>(key);
    }
    // F1 to F12 are consecutive in SDL, so the offset carries over: F3 is KeyCode::F1 + 2. KeyCode
    // must keep them consecutive too.
    if (key >= SDLK_F1 && key <= SDLK_F12) {
        return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (key - SDLK_F1));
    }
    switch (key) {
        case SDLK_UP:
            return KeyCode::UpArrow;
        case SDLK_DOWN:
            return KeyCode::DownArrow;
        case SDLK_RIGHT:
            return KeyCode::RightArrow;
        case SDLK_LEFT:
            return KeyCode::LeftArrow;
        case SDLK_RSHIFT:
            return KeyCode::RightShift;
        case SDLK_LSHIFT:
            return KeyCode::LeftShift;
        case SDLK_RCTRL:
            return KeyCode::RightControl;
        case SDLK_LCTRL:
            return KeyCode::LeftControl;
        case SDLK_RALT:
            return KeyCode::RightAlt;
        case SDLK_LALT:
            return KeyCode::LeftAlt;
        default:
            return std::nullopt;
    }
}

}  // namespace

void SdlInput::SyncScreen(engine::Input& input) {
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(window_, &width, &height);
    float dpi = 0.f;
    // The checks also stop a NaN, which would never equal dpi_ below and so would report the
    // screen again on each call.
    if (SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(window_), &dpi, nullptr, nullptr) != 0 ||
        !std::isfinite(dpi) || dpi < 0.f) {
        dpi = 0.f;  // the platform reports none
    }
    if (width == width_ && height == height_ && dpi == dpi_) {
        return;
    }
    width_ = width;
    height_ = height;
    dpi_ = dpi;
    input.SetScreen(width_, height_, dpi_);
}

// Mouse events come in window units, which differ from drawable pixels on a dense display. With a
// 400x800 window and an 800x1600 drawable, (100, 200) becomes the fractions 0.25 and 0.25, then
// the pixel (200, 1200), as y is flipped.
glm::vec2 SdlInput::WindowToPixels(float x, float y) const {
    int windowWidth = 0;
    int windowHeight = 0;
    SDL_GetWindowSize(window_, &windowWidth, &windowHeight);
    if (windowWidth <= 0 || windowHeight <= 0) {
        return {0.f, 0.f};
    }
    return UnitToPixels(x / static_cast<float>(windowWidth), y / static_cast<float>(windowHeight));
}

glm::vec2 SdlInput::UnitToPixels(float x, float y) const {
    return {x * static_cast<float>(width_), (1.f - y) * static_cast<float>(height_)};
}

// An existing slot is looked for first, so a second down event of the same finger keeps its id.
// With fingers in slots 0 and 1, lifting the first lets the next touch take 0 while the other
// stays 1.
int SdlInput::FingerId(SDL_FingerID finger, bool begins) {
    for (int i = 0; i < kMaxFingers; ++i) {
        if (fingerUsed_[i] && fingers_[i] == finger) {
            return i;
        }
    }
    // Only a down event may claim a slot; a finger turned away at its down event stays ignored
    // until it lifts, even if a slot frees meanwhile.
    if (!begins) {
        return -1;
    }
    for (int i = 0; i < kMaxFingers; ++i) {
        if (!fingerUsed_[i]) {
            fingerUsed_[i] = true;
            fingers_[i] = finger;
            return i;
        }
    }
    return -1;  // more fingers than the game follows
}

// The old SDL id stays in fingers_, which is why lookups must test fingerUsed_ as well.
void SdlInput::ReleaseFinger(SDL_FingerID finger) {
    for (int i = 0; i < kMaxFingers; ++i) {
        if (fingerUsed_[i] && fingers_[i] == finger) {
            fingerUsed_[i] = false;
        }
    }
}

bool SdlInput::Handle(const SDL_Event& event, engine::Input& input) {
    switch (event.type) {
        case SDL_QUIT:
            return false;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_CLOSE) {
                return false;
            }
            // Other window events may mean a new size or display; SyncScreen drops the call when
            // nothing changed.
            SyncScreen(input);
            return true;
        case SDL_MOUSEMOTION:
            input.PointerMove(WindowToPixels(static_cast<float>(event.motion.x),
                                             static_cast<float>(event.motion.y)));
            return true;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (event.button.button != SDL_BUTTON_LEFT) {
                return true;
            }
            const glm::vec2 position = WindowToPixels(static_cast<float>(event.button.x),
                                                      static_cast<float>(event.button.y));
            if (event.type == SDL_MOUSEBUTTONDOWN) {
                input.PointerDown(position);
            } else {
                input.PointerUp(position);
            }
            return true;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            const SDL_TouchFingerEvent& finger = event.tfinger;
            const int id = FingerId(finger.fingerId, event.type == SDL_FINGERDOWN);
            if (id < 0) {
                return true;
            }
            const engine::TouchPhase phase =
                event.type == SDL_FINGERDOWN ? engine::TouchPhase::Began
                : event.type == SDL_FINGERUP ? engine::TouchPhase::Ended
                                             : engine::TouchPhase::Moved;
            input.TouchEvent(id, phase, UnitToPixels(finger.x, finger.y));
            if (event.type == SDL_FINGERUP) {
                ReleaseFinger(finger.fingerId);
            }
            return true;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            const SDL_Keycode key = event.key.keysym.sym;
            // The press of Escape never reaches Input as a KeyDown, though its release goes on as
            // a KeyUp.
            if (event.type == SDL_KEYDOWN && key == SDLK_ESCAPE) {
                return false;
            }
            const std::optional<engine::KeyCode> code = ToKeyCode(key);
            // SDL repeats the down event while a key is held; dropping the repeats gives Input one
            // KeyDown per press.
            if (code && event.type == SDL_KEYDOWN && !event.key.repeat) {
                input.KeyDown(*code);
            } else if (code && event.type == SDL_KEYUP) {
                input.KeyUp(*code);
            }
            return true;
        }
        default:
            return true;
    }
}

}  // namespace app
