#pragma once
// Run-wide settings of the application that the hosts honour. Main thread only.

namespace engine {

class Application {
public:
    static constexpr int kNoFrameCap = -1;

    // Frames per second the window host aims at, with vsync off; kNoFrameCap (or any value
    // <= 0) lets vsync pace the frames. The headless host ignores it: it steps as fast as it
    // can.
    static int TargetFrameRate() { return targetFrameRate_; }
    static void SetTargetFrameRate(int framesPerSecond) { targetFrameRate_ = framesPerSecond; }

private:
    static inline int targetFrameRate_ = kNoFrameCap;
};

}  // namespace engine
