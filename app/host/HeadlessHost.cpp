/*
 * Steps the world in a plain loop on an offscreen surface, without waiting for real time. The
 * surface, the GUI and the screen size are set before the first step, because the render callback
 * reads them inside it. The callback refers to the local output, so it is valid only until EndRun
 * clears it.
 */
#include "app/host/HeadlessHost.h"

#include <limits>

#include "app/host/FrameOutput.h"
#include "app/host/QuitSignals.h"
#include "app/host/RunEnd.h"
#include "engine/core/World.h"
#include "engine/gui/ImmediateGui.h"
#include "engine/log/Debug.h"

namespace app {
namespace {

constexpr float kStep = 1.f / 60.f;
constexpr int64_t kDefaultFrames = 600;

}  // namespace

int RunHeadlessHost(engine::World& world, const CommandLine& line, const BeforeFrame& beforeFrame) {
    std::string error;
    engine::GlSurfaceOptions options;
    options.width = line.width;
    options.height = line.height;
    options.offscreen = true;
    options.vsync = false;
    options.samples = line.msaa.value_or(0);
    auto surface = engine::SdlGlSurface::Create(options, error);
    if (!surface) {
        engine::Debug::LogWarning("Headless run without GL (" + error +
                                  "): the null backend stands in and nothing is drawn");
    }
    engine::ImmediateGui& gui = world.Service<engine::ImmediateGui>();
    FrameOutput output(std::move(surface), world.GetResources().Root(),
                       {line.screenshotPath, line.screenshotFrame});
    output.AttachGui(gui);
    world.GetInput().SetScreen(line.width, line.height, line.dpi);
    world.GetInput().SetAcceleration(line.acceleration);
    world.SetRenderCallback([&output] { output.Render(); });

    // --frames wins; otherwise a run with beforeFrame goes on until that returns false or a signal
    // comes, and a plain run stops at 600 frames, 10 seconds of game time.
    const int64_t frames =
        line.frames.value_or(beforeFrame ? std::numeric_limits<int64_t>::max() : kDefaultFrames);
    int64_t ran = 0;
    while (ran < frames && QuitSignal() == 0) {
        if (beforeFrame && !beforeFrame()) {
            break;
        }
        world.Step(kStep);
        output.EndUnshownFrame();
        // Counted before FrameDone, so frames are numbered from 1 and a screenshot of frame 1
        // shows the first step.
        ++ran;
        output.FrameDone(ran);
    }
    return EndRun(world, output, ran);
}

}  // namespace app
