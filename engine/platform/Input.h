#pragma once
// Input state for one frame: the primary pointer (mouse button 0), touches, keys, the
// accelerometer and the screen's size and density.
//
// The host (window, headless autoplay or a test) reports events between frames; they queue up
// and take effect together at the next BeginFrame(), which the frame loop calls first in every
// frame. What the game reads stays the same for the whole frame. All calls belong to the main
// thread.
//
// Frame rules:
// - Buttons (the pointer and every key): *Down is true in the frame in which the button went
//   down, *Up in the frame in which it went up, and the plain query (GetMouseButton, GetKey) in
//   every frame in which it was down at some moment: held after the frame's events, or pressed
//   during them. A press and a release reported between the same two frames therefore give
//   Down, Up and held all true in that frame, and held false in the next. A press while held or
//   a release while up changes nothing but the position.
// - The pointer position follows the last pointer event, whatever its kind.
// - Touches keep the order in which they began. A touch with no event in a frame after Began or
//   Moved reports Stationary; Ended and Canceled touches are gone the frame after.
// - A finger shows at most one beginning and one end per frame: an end reported in the frame
//   the touch began is held back to the next frame (Began in this frame, Ended in the next), and
//   a new Began for a finger that is ending waits in the same way. Later events of a held-back
//   finger wait behind it, in order.
// - A Stationary event moves the touch without changing its phase; a Began for a finger that
//   is already down counts as a move; Moved, Stationary, Ended and Canceled for a finger that is
//   not down are ignored.
// - deltaPosition is the movement during the frame's events (from the start position in the
//   frame a touch began).
// - Acceleration and screen values also change only at BeginFrame. Before any SetScreen the
//   screen is 0 x 0 at 0 dpi; a dpi of 0 means the platform reports none.
//
// - Pointer capture: when a press of the primary pointer begins where the capture test says
//   an immediate-mode GUI window is, the game sees no pointer (no mouse button, no touches)
//   from that frame until the frame the press ends, so a press on a debug window never also
//   reaches the game. The GUI itself reads the raw pointer.
//
// Buffers are kept across frames, so steady use allocates nothing.

#include <functional>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/platform/ButtonState.h"
#include "engine/platform/KeyCode.h"
#include "engine/platform/Touch.h"

namespace engine {

class Input {
public:
    Input();

    // Host side: queued until the next BeginFrame. Positions in pixels, origin bottom left.
    void PointerDown(glm::vec2 position);  // primary pointer: mouse button 0 or first finger
    void PointerMove(glm::vec2 position);
    void PointerUp(glm::vec2 position);
    void TouchEvent(int fingerId, TouchPhase phase, glm::vec2 position);
    void KeyDown(KeyCode key);  // throws std::invalid_argument outside [0, KeyCodeLimit)
    void KeyUp(KeyCode key);    // throws std::invalid_argument outside [0, KeyCodeLimit)
    void SetAcceleration(glm::vec3 acceleration);  // in g, as the device reports it
    // Throws std::invalid_argument for a negative or non-finite value.
    void SetScreen(int width, int height, float dpi);

    // Frame loop: applies everything queued since the previous call.
    void BeginFrame();

    // The immediate-mode GUI's side: whether a press beginning at this position (pixels,
    // origin bottom left) belongs to the GUI. Empty: nothing is captured.
    using PointerCaptureTest = std::function<bool(glm::vec2 position)>;
    void SetPointerCaptureTest(PointerCaptureTest test) { captureTest_ = std::move(test); }
    bool PointerCaptured() const { return pointerCaptured_; }
    bool RawMouseButton() const { return mouse_.Pressed(); }  // ignores the capture
    int RawTouchCount() const;                                // ignores the capture

    // Game side: valid for the whole frame after BeginFrame.
    bool GetMouseButtonDown(int button) const;  // only button 0 exists; others are false
    bool GetMouseButton(int button) const;
    bool GetMouseButtonUp(int button) const;
    glm::vec3 MousePosition() const;  // pixels, z = 0
    int TouchCount() const;
    Touch GetTouch(int index) const;     // throws std::out_of_range outside [0, TouchCount())
    bool GetKeyDown(KeyCode key) const;  // throws std::invalid_argument for an invalid key
    bool GetKey(KeyCode key) const;      // throws std::invalid_argument for an invalid key
    bool GetKeyUp(KeyCode key) const;    // throws std::invalid_argument for an invalid key
    glm::vec3 Acceleration() const;
    int ScreenWidth() const { return screen_.width; }
    int ScreenHeight() const { return screen_.height; }
    float Dpi() const { return screen_.dpi; }

private:
    enum class EventType { PointerDown, PointerMove, PointerUp, Touch, KeyDown, KeyUp };
    struct Event {
        EventType type;
        int code;  // finger id or key code
        TouchPhase phase;
        glm::vec2 position;
    };
    struct Screen {
        int width = 0;
        int height = 0;
        float dpi = 0.0f;
    };

    void Apply(const Event& event);
    void UpdatePointerCapture();
    void ApplyTouch(const Event& event);
    bool IsHeldBack(int fingerId) const;
    Touch* FindTouch(int fingerId);
    const ButtonState& Key(KeyCode key) const;

    std::vector<Event> pending_;      // reported since the last BeginFrame
    std::vector<Event> heldBack_;     // touch events waiting for the next frame
    std::vector<Event> frameEvents_;  // this frame's events while they are applied
    std::vector<Touch> touches_;
    ButtonState mouse_;
    glm::vec2 mousePosition_{0.0f};
    glm::vec2 pressPosition_{0.0f};  // where the pointer last went down
    PointerCaptureTest captureTest_;
    bool pointerCaptured_ = false;
    std::vector<ButtonState> keys_;  // indexed by key code
    glm::vec3 acceleration_{0.0f};
    glm::vec3 pendingAcceleration_{0.0f};
    Screen screen_;
    Screen pendingScreen_;
};

}  // namespace engine
