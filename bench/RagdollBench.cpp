// One ragdoll of eleven bodies (the template's character) falling from its standing pose and
// settling on a box, for 3 s of game time: the time of one engine frame that runs one fixed
// step (the step's FixedUpdates, the Bullet step, the poses written back; nothing else runs
// in this scene), and the allocations per step, Bullet's own included.

#include <benchmark/benchmark.h>

#include <LinearMath/btAlignedAllocator.h>

#include "bench/support/AllocationCounter.h"
#include "content/ragdoll/RagdollCharacter.h"
#include "content/ragdoll/RagdollSwitch.h"
#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"

namespace {

constexpr int kStepsPerFall = 150;

void* CountedAlloc(size_t size) {
    bench::allocationCount.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(size);
}
void CountedFree(void* memory) {
    std::free(memory);
}

void RunSteps(engine::World& world, int steps) {
    for (int step = 0; step < steps; ++step) {
        world.Step(engine::Time::FixedDeltaTime());
    }
}

void RagdollFallAndSettle(benchmark::State& state) {
    btAlignedAllocSetCustom(CountedAlloc, CountedFree);
    engine::World world;
    engine::GameObject& ground = engine::GameObject::Create("Ground");
    ground.GetTransform().SetPosition({0, -0.5f, 0});
    ground.AddComponent<engine::BoxCollider>().SetSize({20, 1, 20});
    engine::GameObject& character = RagdollCharacter::Make().Instantiate();
    world.Step(engine::Time::FixedDeltaTime());
    auto& ragdoll = *character.GetComponent<RagdollSwitch>();
    uint64_t allocations = 0;
    // A first fall warms Bullet's buffers; the second counts, after the step that makes the
    // bodies.
    for (int fall = 0; fall < 2; ++fall) {
        ragdoll.Toggle();  // the ragdoll takes the standing pose and falls
        RunSteps(world, 1);
        allocations = bench::CountAllocations([&] { RunSteps(world, kStepsPerFall - 1); });
        ragdoll.Toggle();
    }
    for (auto _ : state) {
        state.PauseTiming();
        ragdoll.Toggle();
        state.ResumeTiming();
        RunSteps(world, kStepsPerFall);
        state.PauseTiming();
        ragdoll.Toggle();
        state.ResumeTiming();
    }
    state.counters["step_time"] = benchmark::Counter(
        kStepsPerFall, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["allocs_per_step"] =
        static_cast<double>(allocations) / static_cast<double>(kStepsPerFall - 1);
}
BENCHMARK(RagdollFallAndSettle)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
