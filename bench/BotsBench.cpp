// 200 bots of the "Bot" template walking on a navigation mesh with their state components and
// name labels: the game-logic time of one frame (no renderer: the world steps without a
// render callback) and its heap allocations once the bots walk.

#include <benchmark/benchmark.h>

#include "bench/support/AllocationCounter.h"
#include "content/bot/BotCrowdScene.h"
#include "engine/core/Engine.h"
#include "engine/navigation/NavMeshWorld.h"
#include "src/framework/EventManager.h"

namespace {

constexpr int kBots = 200;
constexpr float kFrame = 1.f / 60.f;

void BotsWalking(benchmark::State& state) {
    EventManager::Reset();
    engine::World world;
    world.RegisterScene(0, "Bots",
                        [] { BuildBotCrowdScene({.count = kBots, .groundSize = 80.f}); });
    world.LoadScene(0);
    world.Step(kFrame);
    world.Step(kFrame);
    EventManager::OnStartGame().Invoke();
    for (int i = 0; i < 600; ++i) {  // ten seconds: every bot has walked and chosen again
        world.Step(kFrame);
    }
    constexpr int kCounted = 600;
    const uint64_t allocations = bench::CountAllocations([&] {
        for (int i = 0; i < kCounted; ++i) {
            world.Step(kFrame);
        }
    });
    for (auto _ : state) {
        world.Step(kFrame);
    }
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / kCounted;
    state.counters["agents"] = engine::NavMeshWorld::Current().AgentCount();
    EventManager::Reset();
}
BENCHMARK(BotsWalking)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
