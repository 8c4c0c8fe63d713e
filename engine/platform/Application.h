#pragma once
// Run-wide settings of the application that the hosts honour. Main thread only.

#include <string>

namespace engine {

class Application {
public:
    // The application's name, set by the app before anything reads it: the folder of its
    // preference store and analytics file and the title of its window are named after it.
    static const std::string& Name() { return name_; }
    static void SetName(std::string name) { name_ = std::move(name); }

    static constexpr int kNoFrameCap = -1;

    // Frames per second the window host aims at, with vsync off; kNoFrameCap (or any value
    // <= 0) lets vsync pace the frames. The headless host ignores it: it steps as fast as it
    // can.
    static int TargetFrameRate() { return targetFrameRate_; }
    static void SetTargetFrameRate(int framesPerSecond) { targetFrameRate_ = framesPerSecond; }

private:
    static inline std::string name_ = "game";
    static inline int targetFrameRate_ = kNoFrameCap;
};

}  // namespace engine
