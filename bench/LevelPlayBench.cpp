// One level of the real level scene, played headless by the built-in player from scene load
// to the level's end: frames of simulation per second (no rendering backend), and the heap
// allocations of the frames in which a face part is being sculpted (the goal is none).

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <sstream>

#include "app/Autoplay.h"
#include "bench/support/AllocationCounter.h"
#include "content/level/LevelScene.h"
#include "engine/core/Engine.h"
#include "src/sculpting/BlendShapeController.h"

namespace {

constexpr float kStep = 1.f / 60.f;
constexpr int64_t kFrameCap = 20000;

struct LevelPlay {
    int64_t frames = 0;
    int64_t sculptFrames = 0;
    uint64_t sculptAllocations = 0;
    int64_t allocatingSculptFrames = 0;  // sculpting frames that allocated at all
};

// Plays until the first level ends; a frame counts as sculpting when a part was active
// before it.
LevelPlay PlayOneLevel(engine::World& world, app::Autoplay& player) {
    LevelPlay play;
    engine::Ref<BlendShapeController> controller;
    while (player.LevelsPlayed() == 0 && play.frames < kFrameCap) {
        if (!controller) {
            controller = world.FindObjectOfType<BlendShapeController>();
        }
        const bool sculpting = controller && controller->IsActive();
        const uint64_t allocations = bench::CountAllocations([&] {
            player.Act();
            world.Step(kStep);
        });
        ++play.frames;
        if (sculpting) {
            ++play.sculptFrames;
            play.sculptAllocations += allocations;
            play.allocatingSculptFrames += allocations > 0 ? 1 : 0;
        }
    }
    return play;
}

void LevelPlayHeadless(benchmark::State& state) {
    const auto assets = LevelScene::DefaultAssetsRoot();
    int64_t frames = 0;
    int64_t sculptFrames = 0;
    uint64_t sculptAllocations = 0;
    int64_t allocatingSculptFrames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        engine::WorldOptions options;  // the store in memory: every run plays the first level
        options.resourcesRoot = LevelScene::ResourcesRoot(assets);
        auto world = std::make_unique<engine::World>(options);
        world->GetInput().SetScreen(720, 1280, 0.f);
        RegisterLevelScene(*world, assets);
        world->LoadScene(LevelScene::BuildIndex);
        std::ostringstream out;
        app::Autoplay player(*world, out, 1, 1);
        state.ResumeTiming();

        const LevelPlay play = PlayOneLevel(*world, player);

        state.PauseTiming();
        frames += play.frames;
        sculptFrames += play.sculptFrames;
        sculptAllocations += play.sculptAllocations;
        allocatingSculptFrames += play.allocatingSculptFrames;
        world.reset();
        state.ResumeTiming();
    }
    state.counters["frames_per_second"] =
        benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
    state.counters["frames_per_level"] =
        static_cast<double>(frames) / static_cast<double>(state.iterations());
    state.counters["allocs_per_frame"] =
        sculptFrames ? static_cast<double>(sculptAllocations) / static_cast<double>(sculptFrames)
                     : 0.0;
    // Frames with a game event allocate (a part finishing: its easing, timers and done
    // image; the face animator's next blink); steady dragging does not.
    state.counters["allocating_frames_per_level"] =
        static_cast<double>(allocatingSculptFrames) / static_cast<double>(state.iterations());
}
BENCHMARK(LevelPlayHeadless)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
