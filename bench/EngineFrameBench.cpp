// One engine frame with 1,000 active components that each move a position by a velocity,
// beside the floor: the same work as a plain loop over a contiguous array. A second case
// interleaves four component types in creation order, as a real scene does, so the frame loop
// calls through four different virtual functions in turn.

#include <benchmark/benchmark.h>

#include <vector>

#include <glm/vec3.hpp>

#include "bench/support/AllocationCounter.h"
#include "engine/core/Engine.h"

namespace {

constexpr int kComponents = 1000;

struct Body {
    glm::vec3 position{0.f};
    glm::vec3 velocity{1.f, 2.f, 3.f};
};

// The four types differ only in the type, so the mixed case measures dispatch, not work.
template <int Kind>
class Mover : public engine::Component {
public:
    Body body;

protected:
    void Update() override { body.position += body.velocity * engine::Time::DeltaTime(); }
};

void ReportPerUpdate(benchmark::State& state) {
    state.counters["ns_per_update"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * kComponents,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void StepFrames(benchmark::State& state, engine::World& world) {
    world.Step(1.f / 60.f);  // starts them
    world.Step(1.f / 60.f);
    uint64_t allocations = bench::CountAllocations([&] { world.Step(1.f / 60.f); });
    for (auto _ : state) {
        world.Step(1.f / 60.f);
    }
    state.counters["allocs_per_frame"] = static_cast<double>(allocations);
    ReportPerUpdate(state);
}

void EngineFrame(benchmark::State& state) {
    engine::World world;
    for (int i = 0; i < kComponents; ++i) {
        engine::GameObject::Create("Mover").AddComponent<Mover<0>>();
    }
    StepFrames(state, world);
}
BENCHMARK(EngineFrame);

void EngineFrameFourTypes(benchmark::State& state) {
    engine::World world;
    for (int i = 0; i < kComponents; ++i) {
        engine::GameObject& object = engine::GameObject::Create("Mover");
        switch (i % 4) {
            case 0:
                object.AddComponent<Mover<0>>();
                break;
            case 1:
                object.AddComponent<Mover<1>>();
                break;
            case 2:
                object.AddComponent<Mover<2>>();
                break;
            default:
                object.AddComponent<Mover<3>>();
                break;
        }
    }
    StepFrames(state, world);
}
BENCHMARK(EngineFrameFourTypes);

// The floor: the components' work on a contiguous array, with the frame's delta time read
// once per frame.
void ContiguousFloor(benchmark::State& state) {
    engine::World world;
    std::vector<Body> bodies(kComponents);
    world.Step(1.f / 60.f);
    for (auto _ : state) {
        const float dt = engine::Time::DeltaTime();
        for (Body& body : bodies) {
            body.position += body.velocity * dt;
        }
        benchmark::DoNotOptimize(bodies.data());
        benchmark::ClobberMemory();
    }
    ReportPerUpdate(state);
}
BENCHMARK(ContiguousFloor);

}  // namespace

BENCHMARK_MAIN();
