/*
 * Runs the game in an SDL window on the calling thread. Once OpenWindow has a surface, FrameOutput
 * takes it over and the loop repeats one order: drain the events into Input and the GUI, ask
 * beforeFrame, step the world by the measured time, present, then update the banner. However the
 * loop ends, EndRun makes the exit code from the world, the output and the frame count.
 */
#include "app/host/WindowHost.h"

#include <SDL.h>

#include <algorithm>

#include "app/host/DisplayServer.h"
#include "app/host/FrameCap.h"
#include "app/host/FrameOutput.h"
#include "app/host/GuiEvents.h"
#include "app/host/HeadlessHost.h"
#include "app/host/HostAudio.h"
#include "app/host/QuitSignals.h"
#include "app/host/RunEnd.h"
#include "app/host/SaveFailureBanner.h"
#include "app/host/SdlInput.h"
#include "app/host/WindowSize.h"
#include "engine/core/World.h"
#include "engine/gui/ImmediateGui.h"
#include "engine/log/Debug.h"
#include "engine/platform/Application.h"

namespace app {
namespace {

// A frame longer than this (a breakpoint, a dragged window) steps as this long.
constexpr float kLongestStep = 0.1f;

// The surface of a visible window, or nullptr with `error` saying why there is none.
std::unique_ptr<engine::SdlGlSurface> OpenWindow(const CommandLine& line, std::string& error) {
    if (!SelectDisplayServer(error)) {
        return nullptr;
    }
    engine::GlSurfaceOptions options;
    options.width = line.width;
    options.height = line.height;
    options.title = engine::Application::Name();
    options.samples = line.msaa.value_or(4);
    auto surface = engine::SdlGlSurface::Create(options, error);
    if (!surface) {
        error = "cannot open a window on " + NamedDisplay() + ": " + error;
        return nullptr;
    }
    SDL_Rect usable{};
    SDL_Window* window = surface->Window();
    // The size can only be chosen once the window exists, since its display is found through it.
    // If the bounds cannot be read, the window keeps the size it opened with.
    if (!line.sizeGiven &&
        SDL_GetDisplayUsableBounds(SDL_GetWindowDisplayIndex(window), &usable) == 0) {
        const WindowSize size = DefaultWindowSize(usable.w, usable.h);
        SDL_SetWindowSize(window, size.width, size.height);
        SDL_SetWindowPosition(window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    }
    return surface;
}

}  // namespace

int RunWindowHost(engine::World& world, const CommandLine& line, const BeforeFrame& beforeFrame) {
    std::string error;
    auto surface = OpenWindow(line, error);
    if (!surface) {
        if (line.windowOnly) {
            engine::Debug::LogError("No window (" + error + ")");
            return kNoWindowExitCode;
        }
        engine::Debug::LogWarning("No window (" + error + "): the run goes on headless");
        return RunHeadlessHost(world, line, beforeFrame);
    }
    // The window has to be read here: surface is empty after the move into output.
    SdlInput input(surface->Window());
    engine::ImmediateGui& gui = world.Service<engine::ImmediateGui>();
    FrameOutput output(std::move(surface), world.GetResources().Root(),
                       {line.screenshotPath, line.screenshotFrame});
    output.AttachGui(gui);
    input.SyncScreen(world.GetInput());
    // The callback refers to the local output, so it is good only while this function runs.
    world.SetRenderCallback([&output] { output.Render(); });
    const HostAudio audio(world, {});
    SaveFailureBanner banner;
    // OpenWindow leaves vsync at its default, so fresh options hold the same value.
    FrameCap frameCap(engine::GlSurfaceOptions{}.vsync);

    uint64_t last = SDL_GetPerformanceCounter();
    const double ticksPerSecond = static_cast<double>(SDL_GetPerformanceFrequency());
    int64_t frames = 0;
    bool running = true;
    while (running && QuitSignal() == 0 && (!line.frames || frames < *line.frames)) {
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
            // Handle stands first so that it sees each event even after a quit; the && keeps a
            // later event from undoing that quit.
            running = input.Handle(event, world.GetInput()) && running;
            FeedGui(event, gui);
        }
        if (!running || (beforeFrame && !beforeFrame())) {
            break;
        }
        const uint64_t now = SDL_GetPerformanceCounter();
        const float elapsed = static_cast<float>(static_cast<double>(now - last) / ticksPerSecond);
        last = now;
        // After a stall of 2 s the world steps 0.1 s and the rest is dropped, not caught up,
        // because last already holds the current time.
        world.Step(std::min(elapsed, kLongestStep));
        ++frames;
        output.FrameDone(frames);
        output.Present();
        frameCap.EndFrame();
        banner.Update(world);
    }
    return EndRun(world, output, frames);
}

}  // namespace app
