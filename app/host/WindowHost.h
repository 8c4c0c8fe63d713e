#pragma once
// The window host: a resizable window (the command line's size, else the largest portrait 9:16
// that fits the display, at most 720x1280) with vsync; mouse, touch and keys go into the
// engine's Input; the world steps with the real frame time until the window closes, Escape is
// pressed, a quit signal arrives or --frames is reached. When a save of the preference store
// fails, a banner says so once. Sound plays on the audio device and vibration pulses rumble a
// haptic device, where the machine has them (HostAudio). When no window opens (no display, or one
// that does not answer) it says why and runs the headless host instead, or with --window returns
// kNoWindowExitCode. Returns the exit code (see RunEnd.h); `world` must outlive the call.

#include "app/host/CommandLine.h"
#include "app/host/HeadlessHost.h"

namespace engine {
class World;
}

namespace app {

// `beforeFrame`, when given, is called before every frame, as in the headless host.
int RunWindowHost(engine::World& world, const CommandLine& line,
                  const BeforeFrame& beforeFrame = {});

}  // namespace app
