// One engine frame with 1,000 active components that only count their Update calls, beside
// the floor: a plain loop over a contiguous array of the same counters.

#include <benchmark/benchmark.h>

#include <vector>

#include "bench/support/AllocationCounter.h"
#include "engine/core/Engine.h"

namespace {

constexpr int kComponents = 1000;

class UpdateCounter : public engine::Component {
public:
    int64_t updates = 0;

protected:
    void Update() override { ++updates; }
};

void EngineFrame(benchmark::State& state) {
    engine::World world;
    for (int i = 0; i < kComponents; ++i) {
        engine::GameObject::Create("Counter").AddComponent<UpdateCounter>();
    }
    world.Step(1.f / 60.f);  // starts them
    world.Step(1.f / 60.f);

    uint64_t allocations = bench::CountAllocations([&] { world.Step(1.f / 60.f); });
    for (auto _ : state) {
        world.Step(1.f / 60.f);
    }
    state.counters["allocs_per_frame"] = static_cast<double>(allocations);
    state.counters["ns_per_update"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * kComponents,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(EngineFrame);

void PlainLoopFloor(benchmark::State& state) {
    std::vector<int64_t> counters(kComponents);
    for (auto _ : state) {
        for (int64_t& c : counters) {
            benchmark::DoNotOptimize(++c);
        }
    }
    state.counters["ns_per_update"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * kComponents,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(PlainLoopFloor);

}  // namespace

BENCHMARK_MAIN();
