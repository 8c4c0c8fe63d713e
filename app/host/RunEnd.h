#pragma once
// How every host's run ends: the frame count on stderr, the screenshot of the last frame, and
// a last save of the preference store that ignores the retry delay. Main thread only.

#include <cstdint>

namespace engine {
class World;
}

namespace app {

class FrameOutput;

// The exit code: 128 + the signal for a run ended by a quit signal; else 1 when the
// screenshot or the last save failed (said on stderr); else 0.
int EndRun(engine::World& world, FrameOutput& output, int64_t frames);

}  // namespace app
