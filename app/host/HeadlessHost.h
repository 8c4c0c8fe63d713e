#pragma once
// The headless host: draws offscreen (SDL's offscreen video driver; no display needed) at a
// fixed 1/60 s step for --frames frames (600 by default), as fast as the CPU allows, until a
// quit signal arrives. Without GL it warns and runs on the null backend, so a run never depends
// on a GPU. Returns the exit code (see RunEnd.h); `world` must outlive the call.

#include <functional>

#include "app/host/CommandLine.h"

namespace engine {
class World;
}

namespace app {

// Called before every frame (the built-in player acts there); false ends the run. With it,
// the run has no frame limit unless --frames gives one.
using BeforeFrame = std::function<bool()>;
// The run's exit code from the host's (a tour whose checkpoint failed fails the run).
using RunResult = std::function<int(int exitCode)>;

int RunHeadlessHost(engine::World& world, const CommandLine& line,
                    const BeforeFrame& beforeFrame = {});

}  // namespace app
