#pragma once
// Frame time, game time and frame count of the current world.

#include <cstdint>

namespace engine {

struct TimeState {
    float deltaTime = 0.f;          // game seconds of this frame (scaled)
    float unscaledDeltaTime = 0.f;  // seconds of this frame
    double gameTime = 0.0;          // sum of deltaTime
    double realtime = 0.0;          // sum of unscaledDeltaTime since the world started
    int64_t frameCount = 0;         // frames begun; 1 during the first Step
    float timeScale = 1.f;
    float fixedDeltaTime = 0.02f;  // game seconds of one fixed step
    double fixedTime = 0.0;        // game time at the start of the current or last fixed step
};

namespace detail {
// The current world's time, kept by the world, so the per-frame reads inline.
inline const TimeState* currentTime = nullptr;
[[noreturn]] void ThrowNoWorld();  // std::logic_error, as World::Current
}  // namespace detail

class Time {
public:
    static float DeltaTime() {
        if (!detail::currentTime) [[unlikely]] {
            detail::ThrowNoWorld();
        }
        return detail::currentTime->deltaTime;
    }
    static float UnscaledDeltaTime();
    static float GameTime();  // seconds of game time since the world started
    static double GameTimeAsDouble();
    static float RealtimeSinceStartup();
    static int64_t FrameCount();
    static float TimeScale();
    static void SetTimeScale(float scale);  // negative scales are clamped to 0
    // Game seconds of one fixed step (FixedUpdate and one physics step); 0.02 by default.
    // During the fixed phase DeltaTime reads the same value.
    static float FixedDeltaTime();
    static void SetFixedDeltaTime(float seconds);  // clamped to 0.0001 .. 1
    static double FixedTime();
};

}  // namespace engine
