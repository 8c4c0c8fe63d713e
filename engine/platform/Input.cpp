/*
 * Turns queued device events into the state the game reads during a frame. Reporting calls append
 * to pending_ or overwrite a pending value; BeginFrame() drops the old edges, merges held-back and
 * pending events into frameEvents_, applies them in order and then settles pointer capture. A
 * touch event can return to heldBack_, so it may pass through Apply() in more than one frame. The
 * mouse button queries, TouchCount() and GetTouch() consult the capture flag, while the raw
 * queries skip it.
 */
#include "engine/platform/Input.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace engine {
namespace {

// Room for a busy frame and a full hand; more grows the buffers once and they stay grown.
constexpr size_t kEventCapacity = 64;
constexpr size_t kTouchCapacity = 10;

bool IsEnding(TouchPhase phase) {
    return phase == TouchPhase::Ended || phase == TouchPhase::Canceled;
}

int CheckedKeyIndex(KeyCode key) {
    const int index = static_cast<int>(key);
    if (index < 0 || index >= KeyCodeLimit) {
        throw std::invalid_argument("Key code " + std::to_string(index) + " is outside 0.." +
                                    std::to_string(KeyCodeLimit - 1));
    }
    return index;
}

template <class T>
void CheckScreenValue(const char* name, T value) {
    // NaN compares false with 0, so it takes isfinite to catch it.
    if (!std::isfinite(value) || value < 0) {
        throw std::invalid_argument(std::string("Screen ") + name + " " + std::to_string(value) +
                                    " must be finite and not negative");
    }
}

}  // namespace

Input::Input() : keys_(KeyCodeLimit) {
    pending_.reserve(kEventCapacity);
    heldBack_.reserve(kEventCapacity);
    frameEvents_.reserve(kEventCapacity);
    touches_.reserve(kTouchCapacity);
}

void Input::PointerDown(glm::vec2 position) {
    pending_.push_back({EventType::PointerDown, 0, TouchPhase::Began, position});
}

void Input::PointerMove(glm::vec2 position) {
    pending_.push_back({EventType::PointerMove, 0, TouchPhase::Moved, position});
}

void Input::PointerUp(glm::vec2 position) {
    pending_.push_back({EventType::PointerUp, 0, TouchPhase::Ended, position});
}

void Input::TouchEvent(int fingerId, TouchPhase phase, glm::vec2 position) {
    pending_.push_back({EventType::Touch, fingerId, phase, position});
}

void Input::KeyDown(KeyCode key) {
    // The key is checked before it is queued, so a bad code throws at the reporting call and
    // Apply() can index keys_ without a test.
    pending_.push_back({EventType::KeyDown, CheckedKeyIndex(key), TouchPhase::Began, {}});
}

void Input::KeyUp(KeyCode key) {
    pending_.push_back({EventType::KeyUp, CheckedKeyIndex(key), TouchPhase::Ended, {}});
}

void Input::SetAcceleration(glm::vec3 acceleration) {
    pendingAcceleration_ = acceleration;
}

void Input::SetScreen(int width, int height, float dpi) {
    // All three checks run before the assignment, so a rejected value leaves the earlier pending
    // screen whole.
    CheckScreenValue("width", width);
    CheckScreenValue("height", height);
    CheckScreenValue("dpi", dpi);
    pendingScreen_ = {width, height, dpi};
}

void Input::BeginFrame() {
    mouse_.BeginFrame();
    for (ButtonState& key : keys_) {
        key.BeginFrame();
    }
    // Ended touches must go before events are applied: a held-back Began for the same finger would
    // otherwise find the old touch and be held again.
    std::erase_if(touches_, [](const Touch& touch) { return IsEnding(touch.phase); });
    for (Touch& touch : touches_) {
        touch.phase = TouchPhase::Stationary;
        touch.deltaPosition = glm::vec2(0.0f);
    }

    // Held-back events are older than anything reported since, so they go first.
    frameEvents_.assign(heldBack_.begin(), heldBack_.end());
    frameEvents_.insert(frameEvents_.end(), pending_.begin(), pending_.end());
    // Emptied before the loop because Apply() may add to it again. Entries left here would make
    // IsHeldBack() true for their finger and hold its events back in every frame.
    heldBack_.clear();
    pending_.clear();
    for (const Event& event : frameEvents_) {
        Apply(event);
    }
    frameEvents_.clear();

    acceleration_ = pendingAcceleration_;
    screen_ = pendingScreen_;
    // Runs after the events, since it needs this frame's mouse edges and press position.
    UpdatePointerCapture();
}

void Input::UpdatePointerCapture() {
    // WentUp() keeps the capture through the release frame, so the game misses that edge too.
    // Press in frame 1, release in frame 2: the flag clears in frame 3 if no new press arrives.
    if (pointerCaptured_ && !mouse_.Pressed() && !mouse_.WentUp()) {
        pointerCaptured_ = false;  // the frame after the captured press ended
    }
    if (!pointerCaptured_ && mouse_.WentDown() && captureTest_) {
        pointerCaptured_ = captureTest_(pressPosition_);
    }
}

void Input::Apply(const Event& event) {
    switch (event.type) {
        case EventType::PointerDown:
            mousePosition_ = event.position;
            // Must be tested before Press(), which makes Pressed() true. After a press and release
            // within one frame Pressed() still holds, so a second press in that frame keeps the
            // first position, the one the capture test receives.
            if (!mouse_.Pressed()) {
                pressPosition_ = event.position;
            }
            mouse_.Press();
            break;
        case EventType::PointerMove:
            mousePosition_ = event.position;
            break;
        case EventType::PointerUp:
            mousePosition_ = event.position;
            mouse_.Release();
            break;
        case EventType::Touch:
            ApplyTouch(event);
            break;
        case EventType::KeyDown:
            keys_[event.code].Press();
            break;
        case EventType::KeyUp:
            keys_[event.code].Release();
            break;
    }
}

void Input::ApplyTouch(const Event& event) {
    // Keeps a finger's events in order. Began, Ended, Began reported together: frame 1 applies the
    // first and holds two, frame 2 applies Ended and holds the last, frame 3 starts the new touch.
    if (IsHeldBack(event.code)) {
        heldBack_.push_back(event);
        return;
    }
    Touch* touch = FindTouch(event.code);
    if (!touch) {
        if (event.phase == TouchPhase::Began) {
            touches_.push_back({event.code, event.position, glm::vec2(0.0f), TouchPhase::Began});
        }
        return;
    }
    if (IsEnding(touch->phase)) {
        // A new Began must wait until the ended touch is gone; anything else is stale.
        if (event.phase == TouchPhase::Began) {
            heldBack_.push_back(event);
        }
        return;
    }
    // The touch keeps Began for this frame. The held end gets through next time because
    // BeginFrame() has turned Began into Stationary by then.
    if (IsEnding(event.phase) && touch->phase == TouchPhase::Began) {
        heldBack_.push_back(event);
        return;
    }
    // Adds up over the frame and must precede the position update. From (10, 10) to (15, 10) to
    // (12, 14) gives (5, 0) + (-3, 4) = (2, 4).
    touch->deltaPosition += event.position - touch->position;
    touch->position = event.position;
    if (IsEnding(event.phase)) {
        touch->phase = event.phase;
    } else if (event.phase != TouchPhase::Stationary && touch->phase != TouchPhase::Began) {
        touch->phase = TouchPhase::Moved;
    }
}

bool Input::IsHeldBack(int fingerId) const {
    // Comparing the code alone is enough: ApplyTouch() is what fills heldBack_, so each code in it
    // is a finger id and not a key.
    return std::any_of(heldBack_.begin(), heldBack_.end(),
                       [fingerId](const Event& event) { return event.code == fingerId; });
}

Touch* Input::FindTouch(int fingerId) {
    auto found = std::find_if(touches_.begin(), touches_.end(), [fingerId](const Touch& touch) {
        return touch.fingerId == fingerId;
    });
    // Points into touches_, so it is valid only until that vector is next changed.
    return found == touches_.end() ? nullptr : &*found;
}

const ButtonState& Input::Key(KeyCode key) const {
    return keys_[CheckedKeyIndex(key)];
}

bool Input::GetMouseButtonDown(int button) const {
    return button == 0 && !pointerCaptured_ && mouse_.WentDown();
}

bool Input::GetMouseButton(int button) const {
    return button == 0 && !pointerCaptured_ && mouse_.Pressed();
}

bool Input::GetMouseButtonUp(int button) const {
    return button == 0 && !pointerCaptured_ && mouse_.WentUp();
}

glm::vec3 Input::MousePosition() const {
    return glm::vec3(mousePosition_, 0.0f);
}

int Input::TouchCount() const {
    return pointerCaptured_ ? 0 : static_cast<int>(touches_.size());
}

Touch Input::GetTouch(int index) const {
    // TouchCount() is 0 during capture, so every index throws then, even while fingers are down.
    if (index < 0 || index >= TouchCount()) {
        throw std::out_of_range("Touch index " + std::to_string(index) + " is out of range: " +
                                std::to_string(TouchCount()) + " touches this frame");
    }
    return touches_[index];
}

int Input::RawTouchCount() const {
    return static_cast<int>(touches_.size());
}

bool Input::GetKeyDown(KeyCode key) const {
    return Key(key).WentDown();
}

bool Input::GetKey(KeyCode key) const {
    return Key(key).Pressed();
}

bool Input::GetKeyUp(KeyCode key) const {
    return Key(key).WentUp();
}

glm::vec3 Input::Acceleration() const {
    return acceleration_;
}

}  // namespace engine
