#include "app/WebHost.h"

#include <SDL.h>
#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <memory>
#include <utility>

#include "app/FrameOutput.h"
#include "app/GuiEvents.h"
#include "app/RunEnd.h"
#include "app/SaveFailureBanner.h"
#include "app/SdlInput.h"
#include "app/WebStoreSync.h"
#include "engine/core/World.h"
#include "engine/gui/ImmediateGui.h"
#include "engine/log/Debug.h"
#include "src/ui/screens/TapToStartButton.h"

namespace app {
namespace {

// A frame longer than this (the tab was in the background) steps as this long.
constexpr float kLongestStep = 0.1f;
// The step of an autoplay run, the headless host's.
constexpr float kAutoplayStep = 1.f / 60.f;

struct WebRun {
    WebRun(engine::World& world, CommandLine line, BeforeFrame beforeFrame, RunResult result,
           std::unique_ptr<engine::SdlGlSurface> surface)
        : world(world),
          line(std::move(line)),
          beforeFrame(std::move(beforeFrame)),
          result(std::move(result)),
          input(surface->Window()),
          gui(world),
          output(std::move(surface), world.GetResources().Root(), {}),
          store(world.GetPrefs().Path()) {
        output.AttachGui(gui);
    }

    engine::World& world;
    CommandLine line;
    BeforeFrame beforeFrame;
    RunResult result;
    SdlInput input;
    engine::ImmediateGui gui;  // the console's, as in the window
    FrameOutput output;
    SaveFailureBanner banner;
    WebStoreSync store;
    double lastFrameMs = emscripten_get_now();
    bool hidden = false;
    int64_t frames = 0;
};

// The run lives until the page goes: the browser calls back into it.
WebRun* run = nullptr;

// The built-in player is done: the loop stops, the store is saved and copied, and the page
// learns the exit code.
void EndWebRun() {
    emscripten_cancel_main_loop();
    const int hostCode = EndRun(run->world, run->output, run->frames);
    const int code = run->result ? run->result(hostCode) : hostCode;
    run->store.AfterFrame();
    EM_ASM(
        {
            if (Module.facesculptRunEnded)
                Module.facesculptRunEnded($0);
        },
        code);
}

void Frame() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        run->input.Handle(event, run->world.GetInput());  // a page has no quit key
        FeedGui(event, run->gui);
    }
    const double now = emscripten_get_now();
    const float elapsed = static_cast<float>((now - run->lastFrameMs) / 1000.0);
    run->lastFrameMs = now;
    if (run->hidden) {
        return;
    }
    if (run->beforeFrame && !run->beforeFrame()) {
        EndWebRun();
        return;
    }
    run->world.Step(run->line.autoplay ? kAutoplayStep : std::min(elapsed, kLongestStep));
    ++run->frames;
    run->output.FrameDone(run->frames);
    run->output.Present();
    if (run->frames == 1) {
        EM_ASM({
            if (Module.facesculptFirstFrame)
                Module.facesculptFirstFrame();
        });
    }
    run->banner.Update(run->world, WebStoreSync::CopyFailing());
    run->store.AfterFrame();
}

// A hidden page pauses the game and saves the store, as a closing window would; the first
// frame after it steps no longer than one frame.
EM_BOOL OnVisibilityChange(int, const EmscriptenVisibilityChangeEvent* event, void*) {
    run->hidden = event->hidden;
    run->lastFrameMs = emscripten_get_now();
    engine::Prefs& prefs = run->world.GetPrefs();
    if (event->hidden && prefs.IsDirty()) {
        prefs.Save();
    }
    run->store.AfterFrame();
    return EM_FALSE;
}

}  // namespace

// The frames stepped so far, for the page and its test (Module._facesculpt_frames()).
extern "C" EMSCRIPTEN_KEEPALIVE double facesculpt_frames() {
    return run ? static_cast<double>(run->frames) : 0.0;
}

// Whether the start screen waits for its tap (Module._facesculpt_start_screen()), for the test.
extern "C" EMSCRIPTEN_KEEPALIVE int facesculpt_start_screen() {
    const TapToStartButton* area = run ? run->world.FindObjectOfType<TapToStartButton>() : nullptr;
    return area && area->IsActiveAndEnabled() ? 1 : 0;
}

// Whether the save-failure banner shows (Module._facesculpt_save_banner()), for the test.
extern "C" EMSCRIPTEN_KEEPALIVE int facesculpt_save_banner() {
    return run && run->banner.Showing() ? 1 : 0;
}

void RunWebHost(engine::World& world, const CommandLine& line, const BeforeFrame& beforeFrame,
                const RunResult& result) {
    engine::GlSurfaceOptions options;
    options.width = line.width;  // the page's stylesheet sizes the canvas; this is a fallback
    options.height = line.height;
    options.samples = line.msaa.value_or(4);
    std::string error;
    auto surface = engine::SdlGlSurface::Create(options, error);
    if (!surface) {
        engine::Debug::LogError("No WebGL 2 (" + error + ")");
        EM_ASM({
            if (Module.facesculptRunEnded)
                Module.facesculptRunEnded(1);
        });
        emscripten_exit_with_live_runtime();
    }
    run = new WebRun(world, line, beforeFrame, result, std::move(surface));
    run->input.SyncScreen(world.GetInput());
    world.SetRenderCallback([] { run->output.Render(); });
    emscripten_set_visibilitychange_callback(nullptr, EM_FALSE, OnVisibilityChange);
    emscripten_set_main_loop(Frame, 0, EM_TRUE);
    __builtin_unreachable();
}

}  // namespace app
