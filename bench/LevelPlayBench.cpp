// The real level scene, played headless by the built-in player, with the null render backend
// and a render callback, so the morphs, the cameras' draw lists and the UI's layout run as in a
// real frame. Reports the heap allocations of the world's frames (the player's own decisions
// between frames are not counted): every play frame from the one after the scene's start
// phase up to the frame that loads the next level, per frame and per level (the goal is none;
// play_allocs_per_level shows a few where allocs_per_frame makes them a small fraction); the
// first frame, whose start phase binds the scene; and the level-to-level scene load. The
// player's report line, written by its end-of-level listener inside a frame, belongs to the
// test harness, not the game: those allocations are counted apart (harness_allocs_per_level).
// Sound is on (a fresh store): audible_frames_per_level counts the frames whose samples the
// mixer made were not all silence.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <sstream>
#include <vector>

#include "app/facesculpt/autoplay/Autoplay.h"
#include "bench/support/AllocationCounter.h"
#include "content/level/LevelScene.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/core/Engine.h"
#include "engine/render/Graphics.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/ui/Canvas.h"
#include "src/framework/EventManager.h"
#include "src/game/LevelManager.h"

namespace {

constexpr float kStep = 1.f / 60.f;
constexpr int64_t kFrameCap = 20000;

struct LevelPlay {
    int64_t frames = 0;
    uint64_t allocations = 0;
    int64_t allocatingFrames = 0;
    uint64_t startFrameAllocations = 0;
    uint64_t sceneLoadAllocations = 0;
    uint64_t harnessAllocations = 0;
    int64_t audibleFrames = 0;
};

engine::NullRenderBackend* backend = nullptr;

void Render() {
    static std::vector<engine::UiDrawItem> items;  // reused, as a host does
    engine::Graphics::RenderFrame();
    engine::Canvas::BuildDrawList(items);
    backend->ClearRecords();  // the recorder's log is for tests; a host keeps none
}

// Allocations made inside the player's end-of-level listener, which two listeners of the
// same priority bracket: subscribed just before and just after the player's own.
uint64_t harnessAllocations = 0;
uint64_t harnessStart = 0;
const GlobalEvent<EndGameStatus>::Callback kHarnessBegins([](EndGameStatus) {
    harnessStart = bench::allocationCount.load(std::memory_order_relaxed);
});
const GlobalEvent<EndGameStatus>::Callback kHarnessEnds([](EndGameStatus) {
    harnessAllocations += bench::allocationCount.load(std::memory_order_relaxed) - harnessStart;
});

// One world step; the game's allocations in it, without the harness's.
uint64_t Step(engine::World& world) {
    const uint64_t harnessBefore = harnessAllocations;
    const uint64_t all = bench::CountAllocations([&] { world.Step(kStep); });
    return all - (harnessAllocations - harnessBefore);
}

// The player acts, then the world steps once.
uint64_t Frame(engine::World& world, app::Autoplay& player) {
    player.Act();
    return Step(world);
}

// Whether the frame's samples held any sound.
bool Audible(engine::World& world) {
    const auto& device =
        dynamic_cast<const engine::NullAudioDevice&>(world.Service<engine::AudioMixer>().Device());
    return std::any_of(device.LastFrame().begin(), device.LastFrame().end(),
                       [](float sample) { return sample != 0.f; });
}

// Plays the first level from the frame after its scene load to the frame that loads the next
// level (win screen and reward included); that frame's allocations are the scene load's.
LevelPlay PlayOneLevel(engine::World& world, app::Autoplay& player) {
    LevelPlay play;
    harnessAllocations = 0;
    Frame(world, player);  // the first scene load happens at the end of this frame
    engine::Ref<LevelManager> manager = world.FindObjectOfType<LevelManager>();
    // The player subscribes to the new level's end in its first act after the load.
    EventManager::OnEndGame().Subscribe(kHarnessBegins, 0);
    player.Act();
    EventManager::OnEndGame().Subscribe(kHarnessEnds, 0);
    play.startFrameAllocations = Step(world);
    while (play.frames < kFrameCap) {
        const uint64_t allocations = Frame(world, player);
        if (!manager) {
            play.sceneLoadAllocations = allocations;
            break;
        }
        ++play.frames;
        play.audibleFrames += Audible(world) ? 1 : 0;
        play.allocations += allocations;
        play.allocatingFrames += allocations > 0 ? 1 : 0;
    }
    play.harnessAllocations = harnessAllocations;
    return play;
}

void LevelPlayHeadless(benchmark::State& state) {
    const auto assets = LevelScene::DefaultAssetsRoot();
    LevelPlay total;
    for (auto _ : state) {
        state.PauseTiming();
        engine::WorldOptions options;  // the store in memory: every run plays the first level
        options.resourcesRoot = LevelScene::ResourcesRoot(assets);
        auto world = std::make_unique<engine::World>(options);
        backend = &engine::Graphics::InstallBackend<engine::NullRenderBackend>();
        world->GetInput().SetScreen(720, 1280, 0.f);
        world->SetRenderCallback(Render);
        RegisterLevelScene(*world, assets);
        world->LoadScene(LevelScene::BuildIndex);
        std::ostringstream out;
        app::Autoplay player(*world, out, 2, 1);
        state.ResumeTiming();

        const LevelPlay play = PlayOneLevel(*world, player);

        state.PauseTiming();
        total.frames += play.frames;
        total.allocations += play.allocations;
        total.allocatingFrames += play.allocatingFrames;
        total.startFrameAllocations += play.startFrameAllocations;
        total.sceneLoadAllocations += play.sceneLoadAllocations;
        total.harnessAllocations += play.harnessAllocations;
        total.audibleFrames += play.audibleFrames;
        world.reset();
        state.ResumeTiming();
    }
    const auto levels = static_cast<double>(state.iterations());
    state.counters["frames_per_second"] =
        benchmark::Counter(static_cast<double>(total.frames), benchmark::Counter::kIsRate);
    state.counters["frames_per_level"] = static_cast<double>(total.frames) / levels;
    state.counters["allocs_per_frame"] =
        total.frames ? static_cast<double>(total.allocations) / static_cast<double>(total.frames)
                     : 0.0;
    state.counters["play_allocs_per_level"] = static_cast<double>(total.allocations) / levels;
    state.counters["allocating_frames_per_level"] =
        static_cast<double>(total.allocatingFrames) / levels;
    state.counters["start_frame_allocs"] =
        static_cast<double>(total.startFrameAllocations) / levels;
    state.counters["scene_load_allocs"] = static_cast<double>(total.sceneLoadAllocations) / levels;
    state.counters["audible_frames_per_level"] = static_cast<double>(total.audibleFrames) / levels;
    state.counters["harness_allocs_per_level"] =
        static_cast<double>(total.harnessAllocations) / levels;
}
BENCHMARK(LevelPlayHeadless)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
