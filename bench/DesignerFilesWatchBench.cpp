// What --watch costs a run while nothing changes: the level scene's reload state over the
// shipped designer files, polled as every frame polls it. Reports the allocations per check
// (the goal is none) and per frame between checks; the time per iteration is one check of
// every watched file.

#include <benchmark/benchmark.h>

#include <cstdint>

#include "bench/support/AllocationCounter.h"
#include "content/level/LevelScene.h"
#include "content/level/LevelSceneReload.h"
#include "engine/platform/FileWatcher.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;

LevelSceneReload ShippedFiles() {
    const auto root = LevelScene::DefaultAssetsRoot();
    return LevelSceneReload(root, LevelScene::Load(root));
}

// Each iteration is a poll at which the interval has passed: every watched file is checked.
void CheckUnchangedFiles(benchmark::State& state) {
    LevelSceneReload reload = ShippedFiles();
    double now = 0.0;
    uint64_t allocations = 0;
    for (auto _ : state) {
        now += engine::FileWatcher::DefaultIntervalSeconds;
        allocations += bench::CountAllocations([&] { reload.Poll(now); });
    }
    state.counters["allocs_per_check"] =
        static_cast<double>(allocations) / static_cast<double>(state.iterations());
}
BENCHMARK(CheckUnchangedFiles);

// Each iteration is one frame's poll at 60 frames a second: most only see that it is too soon.
void PollEveryFrame(benchmark::State& state) {
    LevelSceneReload reload = ShippedFiles();
    double now = 0.0;
    uint64_t allocations = 0;
    for (auto _ : state) {
        now += kFrame;
        allocations += bench::CountAllocations([&] { reload.Poll(now); });
    }
    state.counters["allocs_per_frame"] =
        static_cast<double>(allocations) / static_cast<double>(state.iterations());
}
BENCHMARK(PollEveryFrame);

}  // namespace

BENCHMARK_MAIN();
