// One level of the real level scene, played by the built-in player and drawn through the GL
// backend and the UI renderer on an offscreen surface, from the first frame after the scene
// load to the level's end. Per frame: GL calls, draw calls, state changes (and how many of
// them were redundant), uniform calls and uploaded bytes, split into the frames in which a
// face part is dragged and the others, with the UI's own uploads and its static frames (the
// goals: no redundant state change, nothing uploaded while nothing is dragged, a static UI
// uploads nothing). Frames in which nothing is dragged still upload when a morph runs (the
// face's blinks and glances, a finished part easing into place). Skips when there is no GL
// context. The first frame drawn is reported apart.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <sstream>
#include <string>

#include "app/facesculpt/autoplay/Autoplay.h"
#include "bench/support/AllocationCounter.h"
#include "content/level/LevelScene.h"
#include "engine/core/Engine.h"
#include "engine/render/Graphics.h"
#include "engine/render/gl/GlRenderBackend.h"
#include "engine/render/gl/SdlGlSurface.h"
#include "engine/ui/gl/UiRenderer.h"
#include "src/sculpting/BlendShapeController.h"

namespace {

constexpr float kStep = 1.f / 60.f;
constexpr int64_t kFrameCap = 20000;
constexpr int kWidth = 720;
constexpr int kHeight = 1280;

struct Totals {
    int64_t frames = 0;
    engine::RenderStats all;
    engine::RenderStats ui;
    uint64_t allocations = 0;        // the whole frame's
    uint64_t renderAllocations = 0;  // the rendering's
    int64_t silentFrames = 0;        // that uploaded nothing

    void Add(const engine::RenderStats& frame, const engine::RenderStats& uiPart, uint64_t allocs,
             uint64_t renderAllocs) {
        ++frames;
        all = Sum(all, frame);
        ui = Sum(ui, uiPart);
        allocations += allocs;
        renderAllocations += renderAllocs;
        silentFrames += frame.uploadedBytes == 0 ? 1 : 0;
    }
    static engine::RenderStats Sum(const engine::RenderStats& a, const engine::RenderStats& b) {
        return {a.drawCalls + b.drawCalls,
                a.stateChanges + b.stateChanges,
                a.redundantStateChanges + b.redundantStateChanges,
                a.uniformCalls + b.uniformCalls,
                a.uploadedBytes + b.uploadedBytes,
                a.glCalls + b.glCalls};
    }
    double PerFrame(uint64_t value) const {
        return frames ? static_cast<double>(value) / static_cast<double>(frames) : 0.0;
    }
};

struct RenderStatsFrame {
    engine::RenderStats stats;
    uint64_t renderAllocations = 0;
};

struct LevelRender {
    Totals every;
    Totals dragging;
    Totals idle;
    int64_t staticUiFrames = 0;  // the UI drew without uploading
    // The first frame drawn: the driver makes its shader variants there (Mesa's llvmpipe
    // compiles them and allocates doing so), so it is reported on its own.
    RenderStatsFrame first;
};

LevelRender PlayOneLevel(engine::World& world, engine::GlRenderBackend& backend,
                         engine::UiRenderer& ui, app::Autoplay& player) {
    LevelRender result;
    engine::RenderStats frameStart;
    engine::RenderStats uiStart;
    engine::RenderStats frameEnd;
    uint64_t renderAllocations = 0;
    world.SetRenderCallback([&] {
        renderAllocations = bench::CountAllocations([&] {
            frameStart = backend.Stats();
            engine::Graphics::RenderFrame();
            uiStart = backend.Stats();
            ui.DrawCanvases(kWidth, kHeight);
            frameEnd = backend.Stats();
        });
    });
    engine::Ref<BlendShapeController> controller;
    int64_t frames = 0;
    while (player.LevelsPlayed() == 0 && frames < kFrameCap) {
        if (!controller) {
            controller = world.FindObjectOfType<BlendShapeController>();
        }
        const bool dragging = controller && controller->IsActive();
        const uint64_t allocations = bench::CountAllocations([&] {
            player.Act();
            world.Step(kStep);
        });
        ++frames;
        if (frames == 1) {
            continue;  // the scene load's frame
        }
        const engine::RenderStats frame = frameEnd.Since(frameStart);
        const engine::RenderStats uiPart = frameEnd.Since(uiStart);
        if (frames == 2) {
            result.first = {frame, renderAllocations};
            continue;
        }
        result.every.Add(frame, uiPart, allocations, renderAllocations);
        (dragging ? result.dragging : result.idle)
            .Add(frame, uiPart, allocations, renderAllocations);
        result.staticUiFrames += uiPart.uploadedBytes == 0 ? 1 : 0;
    }
    world.SetRenderCallback({});
    return result;
}

void Report(benchmark::State& state, const std::string& prefix, const Totals& totals) {
    const engine::RenderStats& s = totals.all;
    state.counters[prefix + "frames"] = static_cast<double>(totals.frames);
    state.counters[prefix + "frames_uploading_nothing"] = static_cast<double>(totals.silentFrames);
    state.counters[prefix + "gl_calls"] = totals.PerFrame(s.glCalls);
    state.counters[prefix + "draw_calls"] = totals.PerFrame(s.drawCalls);
    state.counters[prefix + "state_changes"] = totals.PerFrame(s.stateChanges);
    state.counters[prefix + "redundant_state_changes"] = totals.PerFrame(s.redundantStateChanges);
    state.counters[prefix + "uniform_calls"] = totals.PerFrame(s.uniformCalls);
    state.counters[prefix + "uploaded_bytes"] = totals.PerFrame(s.uploadedBytes);
    state.counters[prefix + "ui_uploaded_bytes"] = totals.PerFrame(totals.ui.uploadedBytes);
    state.counters[prefix + "allocs"] = totals.PerFrame(totals.allocations);
    state.counters[prefix + "render_allocs"] = totals.PerFrame(totals.renderAllocations);
}

void LevelRenderFrames(benchmark::State& state) {
    std::string error;
    engine::GlSurfaceOptions options;
    options.width = kWidth;
    options.height = kHeight;
    options.offscreen = true;
    options.vsync = false;
    const auto surface = engine::SdlGlSurface::Create(options, error);
    if (!surface) {
        state.SkipWithError(("no GL context: " + error).c_str());
        return;
    }
    const auto assets = LevelScene::DefaultAssetsRoot();
    LevelRender last;
    for (auto _ : state) {
        engine::WorldOptions worldOptions;  // the store in memory: every run plays level 1
        worldOptions.resourcesRoot = LevelScene::ResourcesRoot(assets);
        auto world = std::make_unique<engine::World>(worldOptions);
        auto& backend = engine::Graphics::InstallBackend<engine::GlRenderBackend>();
        auto ui = std::make_unique<engine::UiRenderer>(backend, worldOptions.resourcesRoot);
        world->GetInput().SetScreen(kWidth, kHeight, 0.f);
        RegisterLevelScene(*world, assets);
        world->LoadScene(LevelScene::BuildIndex);
        std::ostringstream out;
        app::Autoplay player(*world, out, 1, 1);
        last = PlayOneLevel(*world, backend, *ui, player);
        ui.reset();
        world.reset();  // its GL backend with it, while the context lives
    }
    Report(state, "", last.every);
    Report(state, "drag_", last.dragging);
    Report(state, "idle_", last.idle);
    state.counters["static_ui_frames"] = static_cast<double>(last.staticUiFrames);
    state.counters["first_frame_uploaded_bytes"] =
        static_cast<double>(last.first.stats.uploadedBytes);
    state.counters["first_frame_render_allocs"] = static_cast<double>(last.first.renderAllocations);
}
BENCHMARK(LevelRenderFrames)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
