#pragma once
// The window host's frame pacing: with a target frame rate (engine::Application) vsync is off
// and each frame waits out the rest of its share of a second; without one, vsync paces the
// frames. Follows changes of the target from one frame to the next. Main thread only.

#include <cstdint>

namespace app {

class FrameCap {
public:
    // Call once per frame, after presenting; `vsync` is whether the window asked for it.
    explicit FrameCap(bool vsync) : vsync_(vsync) {}
    void EndFrame();

private:
    void ApplySwapInterval(int target);

    bool vsync_;
    int appliedTarget_ = 0;  // the target the swap interval was last set for (0: none)
    uint64_t deadline_ = 0;  // performance-counter ticks at which the next frame may begin
};

}  // namespace app
