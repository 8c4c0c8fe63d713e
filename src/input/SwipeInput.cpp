/*
 * Update and the directional queries all go through DetectSwipe, which reads the touch or mouse
 * into a start and an end point, measures the distance and sorts it into a direction. The result
 * lives in one shared State, so callers see the same swipe whichever of them detected it. The
 * swipeEnded flag ties the steps together: a press clears it, a found swipe sets it, and while it
 * is set nothing is measured again.
 */
#include "src/input/SwipeInput.h"

#include <array>
#include <utility>

#include <glm/geometric.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Screen.h"
#include "engine/log/Debug.h"
#include "src/input/CardinalDirection.h"

namespace {

struct Settings {
    // These match the component's own defaults and apply until an instance has been seen.
    float minSwipeLength = 0.5f;
    bool triggerSwipeAtMinLength = false;
    bool useEightDirections = false;
};

// Enumerated in this order; the first direction that matches wins.
constexpr std::array<std::pair<Swipe, engine::Vector2>, 8> cardinalDirections{{
    {Swipe::Up, CardinalDirection::Up},
    {Swipe::Down, CardinalDirection::Down},
    {Swipe::Right, CardinalDirection::Right},
    {Swipe::Left, CardinalDirection::Left},
    {Swipe::UpRight, CardinalDirection::UpRight},
    {Swipe::UpLeft, CardinalDirection::UpLeft},
    {Swipe::DownRight, CardinalDirection::DownRight},
    {Swipe::DownLeft, CardinalDirection::DownLeft},
}};

// The class-wide state.
struct State {
    engine::CallbackList<Swipe, engine::Vector2> onSwipeDetected;
    engine::Vector2 swipeVelocity{0.f};
    // Pixels per centimetre, about 28.3 at the default; Awake replaces it with the screen's own
    // density.
    float dpcm = SwipeInput::defaultDPI / SwipeInput::dpcmFactor;
    float swipeStartTime = 0.f;
    float swipeEndTime = 0.f;
    bool autoDetectSwipes = false;
    bool swipeEnded = false;
    Swipe swipeDirection = Swipe::None;
    engine::Vector2 firstPressPos{0.f};
    engine::Vector2 secondPressPos{0.f};
    engine::Ref<SwipeInput> instance;
    Settings lastSettings;  // of the instance, kept when it is gone
};

State& Shared() {
    static State state;
    return state;
}

// The settings in force: the live instance's, else the last ones seen.
const Settings& InForce() {
    State& state = Shared();
    if (const SwipeInput* instance = state.instance.Get()) {
        state.lastSettings = {instance->minSwipeLength, instance->triggerSwipeAtMinLength,
                              instance->useEightDirections};
    }
    return state.lastSettings;
}

// True means that secondPressPos is set and the distance is ready to measure; false means there is
// no touch, a new press, or a finger still down that must first lift.
bool GetTouchInput(const Settings& settings) {
    const engine::Input& input = engine::GetInput();
    if (input.TouchCount() == 0) {
        return false;
    }
    State& state = Shared();
    const engine::Touch touch = input.GetTouch(0);
    switch (touch.phase) {
        case engine::TouchPhase::Began:
            state.firstPressPos = touch.position;
            state.swipeStartTime = engine::Time::GameTime();
            // Rearms detection, so this press can report a swipe of its own.
            state.swipeEnded = false;
            return false;
        case engine::TouchPhase::Ended:
            state.secondPressPos = touch.position;
            return true;
        default:
            if (settings.triggerSwipeAtMinLength) {
                state.secondPressPos = touch.position;
                return true;
            }
            return false;
    }
}

bool GetMouseInput(const Settings& settings) {
    const engine::Input& input = engine::GetInput();
    State& state = Shared();
    const engine::Vector2 pointer(input.MousePosition());
    if (input.GetMouseButtonDown(0)) {
        state.firstPressPos = pointer;
        state.swipeStartTime = engine::Time::GameTime();
        state.swipeEnded = false;
        return false;
    }
    if (input.GetMouseButtonUp(0)) {
        state.secondPressPos = pointer;
        return true;
    }
    if (!settings.triggerSwipeAtMinLength) {
        return false;
    }
    if (input.GetMouseButton(0)) {
        state.secondPressPos = pointer;
    }
    // Reached with no button held too. The old end point then stands, and after a swipe swipeEnded
    // keeps DetectSwipe from measuring it again, so the direction stays readable until the next
    // mouse press resets it.
    return true;
}

bool IsDirection(engine::Vector2 direction, engine::Vector2 cardinalDirection,
                 const Settings& settings) {
    const float threshold =
        settings.useEightDirections ? SwipeInput::eightDirAngle : SwipeInput::fourDirAngle;
    return glm::dot(direction, cardinalDirection) > threshold;
}

// Needs a non-zero vector, as normalising divides by its length; DetectSwipe checks that first. A
// swipe 40 degrees above right is Up with four directions, since 0.64 exceeds 0.5 and Up is tried
// before Right. With eight, Up (0.64) and Right (0.77) both fail and UpRight matches with 1.41.
Swipe GetSwipeDirByTouch(engine::Vector2 currentSwipe, const Settings& settings) {
    const engine::Vector2 direction = glm::normalize(currentSwipe);
    for (const auto& [swipe, vector] : cardinalDirections) {
        if (IsDirection(direction, vector, settings)) {
            return swipe;
        }
    }
    return Swipe::None;
}

void DetectSwipe() {
    const Settings& settings = InForce();
    State& state = Shared();
    // The mouse is read only when the touch gives nothing to measure. If neither does, the last
    // direction is cleared, so without triggerSwipeAtMinLength a result lasts only until a
    // detection in a later frame.
    if (!GetTouchInput(settings) && !GetMouseInput(settings)) {
        state.swipeDirection = Swipe::None;
        return;
    }
    // This press has already been reported. Direction and velocity stay as they are, so several
    // queries in one frame agree and the event is not raised twice.
    if (state.swipeEnded) {
        return;
    }
    const engine::Vector2 v = state.secondPressPos - state.firstPressPos;
    // Pixels to centimetres: at 72 dpi, 100 pixels are about 3.5 cm, and a minimum of 0.5 cm is
    // about 14 pixels.
    const float length = glm::length(v) / state.dpcm;
    // Never a swipe of no length (possible with a minimum of 0): it has no direction and would
    // use up the press before the finger moves.
    if (length >= settings.minSwipeLength && length > 0.f) {
        state.swipeEndTime = engine::Time::GameTime();
        // 200 pixels in 0.5 seconds give 100.
        state.swipeVelocity = v * (state.swipeEndTime - state.swipeStartTime);
        state.swipeDirection = GetSwipeDirByTouch(v, settings);
        // Set before Invoke, so a handler that calls a directional query stops at the check above
        // instead of raising the event again.
        state.swipeEnded = true;
        state.onSwipeDetected.Invoke(state.swipeDirection, state.swipeVelocity);
        return;
    }
    // A short drag may still grow while the pointer is held, so it is not yet a failure and leaves
    // the result alone.
    if (settings.triggerSwipeAtMinLength) {
        return;
    }
#ifndef NDEBUG
    engine::Debug::Log("[SwipeManager] Swipe was not long enough.");
#endif
    state.swipeDirection = Swipe::None;
}

// Detection runs first, so a mere query can itself raise the event for subscribers.
bool IsSwipingDirection(Swipe swipeDir) {
    DetectSwipe();
    return Shared().swipeDirection == swipeDir;
}

}  // namespace

void SwipeInput::AddOnSwipeDetected(OnSwipeDetectedHandler handler) {
    Shared().onSwipeDetected.Add(handler);
    Shared().autoDetectSwipes = true;
}

void SwipeInput::RemoveOnSwipeDetected(OnSwipeDetectedHandler handler) {
    Shared().onSwipeDetected.Remove(handler);
}

bool SwipeInput::IsSwiping() {
    return Shared().swipeDirection != Swipe::None;
}
bool SwipeInput::IsSwipingUp() {
    return IsSwipingDirection(Swipe::Up);
}
bool SwipeInput::IsSwipingDown() {
    return IsSwipingDirection(Swipe::Down);
}
bool SwipeInput::IsSwipingLeft() {
    return IsSwipingDirection(Swipe::Left);
}
bool SwipeInput::IsSwipingRight() {
    return IsSwipingDirection(Swipe::Right);
}
bool SwipeInput::IsSwipingUpLeft() {
    return IsSwipingDirection(Swipe::UpLeft);
}
bool SwipeInput::IsSwipingUpRight() {
    return IsSwipingDirection(Swipe::UpRight);
}
bool SwipeInput::IsSwipingDownLeft() {
    return IsSwipingDirection(Swipe::DownLeft);
}
bool SwipeInput::IsSwipingDownRight() {
    return IsSwipingDirection(Swipe::DownRight);
}

engine::Vector2 SwipeInput::swipeVelocity() {
    return Shared().swipeVelocity;
}

void SwipeInput::Awake() {
    State& state = Shared();
    state.instance = this;
    // Called for its side effect: it copies the new instance's settings into lastSettings.
    InForce();
    const float dpi = engine::Screen::Dpi();
    // A density of zero or less falls back to the default, which also keeps the length calculation
    // from dividing by zero.
    state.dpcm = (dpi > 0.f ? dpi : defaultDPI) / dpcmFactor;
}

void SwipeInput::Update() {
    if (Shared().autoDetectSwipes) {
        DetectSwipe();
    }
}

void SwipeInput::OnDestroy() {
    // The copy is taken from the registered instance, which need not be this component, so
    // destroying an older one does not bring its settings back.
    InForce();  // keep its settings for the queries that outlive it
}
