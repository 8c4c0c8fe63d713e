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
    static constexpr float FixedDeltaTime() { return 0.02f; }
};

}  // namespace engine
