#include "app/host/web/WebHost.h"

#include <SDL.h>
#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <memory>
#include <utility>

#include "app/host/FrameOutput.h"
#include "app/host/GuiEvents.h"
#include "app/host/HostAudio.h"
#include "app/host/RunEnd.h"
#include "app/host/SaveFailureBanner.h"
#include "app/host/SdlInput.h"
#include "app/host/web/WebStoreSync.h"
#include "engine/core/World.h"
#include "engine/gui/ImmediateGui.h"
#include "engine/haptics/Vibration.h"
#include "engine/log/Debug.h"
#include "engine/platform/Application.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"

// web/facesculpt-audio.js: pulls in what SDL's Web Audio driver calls.
extern "C" void facesculpt_web_audio_deps();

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
          gui(world.Service<engine::ImmediateGui>()),
          output(std::move(surface), world.GetResources().Root(), {}),
          store(world.GetPrefs().Path()) {
        output.AttachGui(gui);
    }

    engine::World& world;
    CommandLine line;
    BeforeFrame beforeFrame;
    RunResult result;
    SdlInput input;
    engine::ImmediateGui& gui;  // the world's, for the console, as in the window
    FrameOutput output;
    SaveFailureBanner banner;
    WebStoreSync store;
    std::unique_ptr<HostAudio> audio;  // from the page's first touch, click or key on
    double lastFrameMs = emscripten_get_now();
    bool hidden = false;
    bool contextLost = false;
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
    if (run->hidden || run->contextLost) {
        return;
    }
    if (run->beforeFrame && !run->beforeFrame()) {
        EndWebRun();
        return;
    }
    run->world.Step(run->line.fixedStep ? kAutoplayStep : std::min(elapsed, kLongestStep));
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

// The page's Web Audio context, suspended or resumed (SDL keeps it in Module.SDL2).
void SetAudioContextRunning(bool running) {
    EM_ASM(
        {
            var context = Module.SDL2 && Module.SDL2.audioContext;
            if (context)
                $0 ? context.resume() : context.suspend();
        },
        running);
}

// Browsers start sound only from a user's gesture: the audio device opens inside the handler
// of the page's first touch, click or key, and its context is resumed there.
void OnFirstGesture() {
    if (!run->audio) {
        run->audio = std::make_unique<HostAudio>(run->world, HostAudio::Options{false});
        run->audio->SetPaused(run->hidden);
    }
    SetAudioContextRunning(!run->hidden);
}

// The game still sees every event (EM_FALSE).
EM_BOOL OnTouchEnd(int, const EmscriptenTouchEvent*, void*) {
    OnFirstGesture();
    return EM_FALSE;
}
EM_BOOL OnMouseDown(int, const EmscriptenMouseEvent*, void*) {
    OnFirstGesture();
    return EM_FALSE;
}
EM_BOOL OnKeyDown(int, const EmscriptenKeyboardEvent*, void*) {
    OnFirstGesture();
    return EM_FALSE;
}

void ListenForFirstGesture() {
    const char* page = EMSCRIPTEN_EVENT_TARGET_DOCUMENT;  // the canvas's own handlers are SDL's
    emscripten_set_touchend_callback(page, nullptr, EM_FALSE, OnTouchEnd);
    emscripten_set_mousedown_callback(page, nullptr, EM_FALSE, OnMouseDown);
    emscripten_set_keydown_callback(page, nullptr, EM_FALSE, OnKeyDown);
}

// The phone's vibration motor (navigator.vibrate, where the browser has it).
void VibrateInBrowser(int milliseconds) {
    EM_ASM(
        {
            if (navigator.vibrate)
                navigator.vibrate($0);
        },
        milliseconds);
}

// A hidden page pauses the game and its sound and saves the store, as a closing window would;
// the first frame after it steps no longer than one frame.
EM_BOOL OnVisibilityChange(int, const EmscriptenVisibilityChangeEvent* event, void*) {
    run->hidden = event->hidden;
    if (run->audio) {
        run->audio->SetPaused(event->hidden);
        SetAudioContextRunning(!event->hidden);
    }
    run->lastFrameMs = emscripten_get_now();
    engine::Prefs& prefs = run->world.GetPrefs();
    if (event->hidden && prefs.IsDirty()) {
        prefs.Save();
    }
    run->store.AfterFrame();
    return EM_FALSE;
}

// Cameras that drew into a render texture once and were switched off (previews, the reference
// face) draw into it again; the ones still on draw in the next frame anyway.
void RedrawRenderTextures(const engine::World& world) {
    for (engine::GameObject* root : world.Roots()) {
        for (engine::Camera* camera : root->GetComponentsInChildren<engine::Camera>(true)) {
            if (camera->TargetTexture() && !camera->IsActiveAndEnabled()) {
                camera->Render();
            }
        }
    }
}

// A lost WebGL context (the browser took it back, as phones do with a page in the background)
// pauses the game until the browser restores it; telling the browser we handle the loss
// (preventDefault) is what lets it restore the context at all.
EM_BOOL OnContextLost(int, const void*, void*) {
    engine::Debug::LogWarning("The WebGL context was lost; the game waits for it to come back");
    run->contextLost = true;
    run->output.DropGl();
    return EM_TRUE;
}

// The restored context is empty: every GPU resource is made again, the extensions Emscripten
// turned on at creation are turned on again, and render textures drawn once (previews, the
// reference face) are drawn again by their cameras. The game goes on where it was.
EM_BOOL OnContextRestored(int, const void*, void*) {
    EM_ASM({
        var context = GL.currentContext;
        if (context) {
            context.initExtensionsDone = false;
            GL.initExtensions(context);
        }
    });
    run->output.RemakeGl();
    RedrawRenderTextures(run->world);
    run->contextLost = false;
    run->lastFrameMs = emscripten_get_now();
    engine::Debug::Log("The WebGL context is back; the game goes on");
    return EM_TRUE;
}

// Whether the characters fetched after the first frame are in (or their fetch failed).
bool RestSettled() {
    static bool settled = false;
    settled = settled || EM_ASM_INT({
                             var settled = Module.facesculptRestSettled;
                             return !settled || settled() ? 1 : 0;
                         }) != 0;
    return settled;
}

// No WebGL 2: the page says so in words, not only the console.
[[noreturn]] void NoWebGl(const std::string& error) {
    engine::Debug::LogError("No WebGL 2 (" + error + ")");
    EM_ASM(
        {
            if (Module.facesculptNoWebGl)
                Module.facesculptNoWebGl(UTF8ToString($0));
            if (Module.facesculptRunEnded)
                Module.facesculptRunEnded(1);
        },
        error.c_str());
    emscripten_exit_with_live_runtime();
    __builtin_unreachable();
}

}  // namespace

// The frames stepped so far, for the page and its test (Module._facesculpt_frames()).
extern "C" EMSCRIPTEN_KEEPALIVE double facesculpt_frames() {
    return run ? static_cast<double>(run->frames) : 0.0;
}

// The draw calls of the installed backend (Module._facesculpt_draw_calls()), for the test: a
// backend made again after a lost context counts from 0, the null one never counts.
extern "C" EMSCRIPTEN_KEEPALIVE double facesculpt_draw_calls() {
    return static_cast<double>(engine::Graphics::Backend().Stats().drawCalls);
}

// Whether the save-failure banner shows (Module._facesculpt_save_banner()), for the test.
extern "C" EMSCRIPTEN_KEEPALIVE int facesculpt_save_banner() {
    return run && run->banner.Showing() ? 1 : 0;
}

void RunWebHost(engine::World& world, const CommandLine& line, const BeforeFrame& beforeFrame,
                const RunResult& result) {
    engine::GlSurfaceOptions options;
    options.title = engine::Application::Name();  // SDL gives it to the page
    options.width = line.width;  // the page's stylesheet sizes the canvas; this is a fallback
    options.height = line.height;
    options.samples = line.msaa.value_or(4);
    std::string error;
    auto surface = engine::SdlGlSurface::Create(options, error);
    if (!surface) {
        NoWebGl(error);
    }
    run = new WebRun(world, line, beforeFrame, result, std::move(surface));
    run->input.SyncScreen(world.GetInput());
    world.SetRenderCallback([] { run->output.Render(); });
    // The first scene has what it needs before main (web/facesculpt-pre.js); a later one may
    // show a character that is still on its way, so its load waits for it.
    world.SetSceneLoadGate([&world] { return world.ActiveSceneIndex() < 0 || RestSettled(); });
    emscripten_set_visibilitychange_callback(nullptr, EM_FALSE, OnVisibilityChange);
    emscripten_set_webglcontextlost_callback("#canvas", nullptr, EM_FALSE, OnContextLost);
    emscripten_set_webglcontextrestored_callback("#canvas", nullptr, EM_FALSE, OnContextRestored);
    world.Service<engine::Vibration>().SetMotor(VibrateInBrowser);
    facesculpt_web_audio_deps();
    ListenForFirstGesture();
    emscripten_set_main_loop(Frame, 0, EM_TRUE);
    __builtin_unreachable();
}

}  // namespace app
