/*
 * Forwards clock reads and settings to the TimeState held by the current world, so these calls
 * throw std::logic_error while no world exists.
 */
#include "engine/core/Time.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/World.h"

namespace engine {

namespace {
TimeState& State() {
    return World::Current().GetTime();
}
}  // namespace

void detail::ThrowNoWorld() {
    World::Current();  // throws: no world exists
    throw std::logic_error("No engine world exists");
}

float Time::UnscaledDeltaTime() {
    return State().unscaledDeltaTime;
}
// Narrowing costs precision in long runs: past 131072 seconds neighbouring floats are 1/64 second
// apart, so fine differences need GameTimeAsDouble.
float Time::GameTime() {
    return static_cast<float>(State().gameTime);
}
double Time::GameTimeAsDouble() {
    return State().gameTime;
}
float Time::RealtimeSinceStartup() {
    return static_cast<float>(State().realtime);
}
int64_t Time::FrameCount() {
    return State().frameCount;
}
float Time::TimeScale() {
    return State().timeScale;
}
void Time::SetTimeScale(float scale) {
    // The argument order matters: std::max returns its first argument when the comparison fails,
    // so NaN becomes 0.
    State().timeScale = std::max(0.f, scale);
}
float Time::FixedDeltaTime() {
    return State().fixedDeltaTime;
}
void Time::SetFixedDeltaTime(float seconds) {
    // NaN goes to the default rather than stalling the fixed phase.
    State().fixedDeltaTime = seconds == seconds ? std::clamp(seconds, 0.0001f, 1.f) : 0.02f;
}
double Time::FixedTime() {
    return State().fixedTime;
}

}  // namespace engine
