#pragma once
// The window host: a resizable window (the command line's size, portrait 720x1280 by
// default) with vsync; mouse, touch and keys go into the engine's Input; the world steps with
// the real frame time until the window closes, Escape is pressed or --frames is reached.
// Without a display it warns and runs the headless host instead. Returns the exit code;
// `world` must outlive the call.

#include "app/CommandLine.h"
#include "app/HeadlessHost.h"

namespace engine {
class World;
}

namespace app {

// `beforeFrame`, when given, is called before every frame, as in the headless host.
int RunWindowHost(engine::World& world, const CommandLine& line,
                  const BeforeFrame& beforeFrame = {});

}  // namespace app
