/*
 * Runs the world in a real window, or hands the run to the headless host when no surface can be
 * made. Each pass feeds the pending SDL events to the input, asks beforeFrame, steps the world by
 * the measured time and presents the frame.
 */
#include "app/WindowHost.h"

#include <SDL.h>

#include <algorithm>
#include <iostream>

#include "app/FrameOutput.h"
#include "app/HeadlessHost.h"
#include "app/SdlInput.h"
#include "engine/core/World.h"
#include "engine/log/Debug.h"

namespace app {
namespace {

// A frame longer than this (a breakpoint, a dragged window) steps as this long.
constexpr float kLongestStep = 0.1f;

}  // namespace

int RunWindowHost(engine::World& world, const CommandLine& line, const BeforeFrame& beforeFrame) {
    std::string error;
    engine::GlSurfaceOptions options;
    options.width = line.width;
    options.height = line.height;
    options.samples = line.msaa.value_or(4);
    auto surface = engine::SdlGlSurface::Create(options, error);
    if (!surface) {
        engine::Debug::LogWarning("No window (" + error + "): the run goes on headless");
        return RunHeadlessHost(world, line, beforeFrame);
    }
    // The window is read here because the next line moves the surface away.
    SdlInput input(surface->Window());
    FrameOutput output(std::move(surface), world.GetResources().Root(),
                       {line.screenshotPath, line.screenshotFrame});
    input.SyncScreen(world.GetInput());
    world.SetRenderCallback([&output] { output.Render(); });

    uint64_t last = SDL_GetPerformanceCounter();
    const double ticksPerSecond = static_cast<double>(SDL_GetPerformanceFrequency());
    int64_t frames = 0;
    bool running = true;
    while (running && (!line.frames || frames < *line.frames)) {
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
            // Handle comes first so events after a quit still reach the input; `&& running` keeps
            // a later event from undoing the quit.
            running = input.Handle(event, world.GetInput()) && running;
        }
        if (!running || (beforeFrame && !beforeFrame())) {
            break;
        }
        const uint64_t now = SDL_GetPerformanceCounter();
        const float elapsed = static_cast<float>(static_cast<double>(now - last) / ticksPerSecond);
        last = now;
        // After a 2 s stall this steps 0.1 s; `last` has already moved on, so the rest is dropped,
        // not caught up.
        world.Step(std::min(elapsed, kLongestStep));
        ++frames;
        output.FrameDone(frames);
        output.Present();
    }
    // The callback refers to the local `output`, which the world outlives.
    world.SetRenderCallback({});
    std::cerr << "facesculpt: ran " << frames << " frames\n";
    return output.Finish(frames) ? 0 : 1;
}

}  // namespace app
