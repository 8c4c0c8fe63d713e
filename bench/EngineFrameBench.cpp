// One engine frame of N active components that each move a position by a velocity (1k, 10k
// and 100k), beside three floors doing the same work without an engine: a contiguous array,
// a sparse-set view joining a position set and a velocity set, and four contiguous arrays run
// one kind after another. A second engine case interleaves four component types in creation
// order, as a real scene does; each type has a body of its own, so the compiler cannot fold
// them into one function and the frame really calls four.

#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <vector>

#include <glm/vec3.hpp>

#include "bench/support/AllocationCounter.h"
#include "engine/core/Engine.h"

namespace {

constexpr int kKinds = 4;

struct Body {
    glm::vec3 position{0.f};
    glm::vec3 velocity{1.f, 2.f, 3.f};
};

// Kind K scales its step by its own factor: four different bodies of the same cost.
template <int Kind>
void Move(Body& body, float dt) {
    constexpr float kScale = 1.f + 0.25f * Kind;
    body.position += body.velocity * (dt * kScale);
}

template <int Kind>
class Mover : public engine::Component {
public:
    Body body;

protected:
    void Update() override { Move<Kind>(body, engine::Time::DeltaTime()); }
};

void ReportPerUpdate(benchmark::State& state) {
    state.counters["ns_per_update"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * static_cast<double>(state.range(0)),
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

engine::WorldOptions OptionsFor(benchmark::State& state) {
    engine::WorldOptions options;
    options.componentCapacity = static_cast<size_t>(state.range(0));
    return options;
}

template <int Kind>
void AddMover(engine::GameObject& object) {
    object.AddComponent<Mover<Kind>>();
}

void EngineOneType(benchmark::State& state) {
    engine::World world(OptionsFor(state));
    for (int64_t i = 0; i < state.range(0); ++i) {
        AddMover<0>(engine::GameObject::Create("Mover"));
    }
    StepFrames(state, world);
}

void EngineFourTypes(benchmark::State& state) {
    engine::World world(OptionsFor(state));
    constexpr std::array<void (*)(engine::GameObject&), kKinds> add{&AddMover<0>, &AddMover<1>,
                                                                    &AddMover<2>, &AddMover<3>};
    for (int64_t i = 0; i < state.range(0); ++i) {
        add[static_cast<size_t>(i % kKinds)](engine::GameObject::Create("Mover"));
    }
    StepFrames(state, world);
}

// The floors read the frame's delta time once per frame.
float FrameDelta(engine::World& world) {
    world.Step(1.f / 60.f);
    return engine::Time::DeltaTime();
}

void FloorContiguous(benchmark::State& state) {
    engine::World world;
    const float dt = FrameDelta(world);
    std::vector<Body> bodies(static_cast<size_t>(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(dt);
        for (Body& body : bodies) {
            Move<0>(body, dt);
        }
        benchmark::DoNotOptimize(bodies.data());
        benchmark::ClobberMemory();
    }
    ReportPerUpdate(state);
}

void FloorFourKinds(benchmark::State& state) {
    engine::World world;
    const float dt = FrameDelta(world);
    const auto quarter = static_cast<size_t>(state.range(0) / kKinds);
    std::array<std::vector<Body>, kKinds> bodies;
    for (std::vector<Body>& kind : bodies) {
        kind.resize(quarter);
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(dt);
        for (Body& body : bodies[0]) {
            Move<0>(body, dt);
        }
        for (Body& body : bodies[1]) {
            Move<1>(body, dt);
        }
        for (Body& body : bodies[2]) {
            Move<2>(body, dt);
        }
        for (Body& body : bodies[3]) {
            Move<3>(body, dt);
        }
        benchmark::DoNotOptimize(bodies.data());
        benchmark::ClobberMemory();
    }
    ReportPerUpdate(state);
}

// A sparse set: entity -> index in the dense arrays, and back.
template <class Value>
struct SparseSet {
    static constexpr uint32_t kAbsent = UINT32_MAX;
    std::vector<uint32_t> sparse;
    std::vector<uint32_t> entities;
    std::vector<Value> values;

    void Emplace(uint32_t entity, Value value) {
        if (entity >= sparse.size()) {
            sparse.resize(entity + 1, kAbsent);
        }
        sparse[entity] = static_cast<uint32_t>(entities.size());
        entities.push_back(entity);
        values.push_back(value);
    }
    Value* Find(uint32_t entity) {
        const uint32_t index = entity < sparse.size() ? sparse[entity] : kAbsent;
        return index == kAbsent ? nullptr : &values[index];
    }
};

// The view walks the positions and finds each entity's velocity through the sparse index.
void FloorSparseSetView(benchmark::State& state) {
    engine::World world;
    const float dt = FrameDelta(world);
    SparseSet<glm::vec3> positions;
    SparseSet<glm::vec3> velocities;
    for (int64_t i = 0; i < state.range(0); ++i) {
        const auto entity = static_cast<uint32_t>(i);
        positions.Emplace(entity, glm::vec3(0.f));
        velocities.Emplace(entity, glm::vec3(1.f, 2.f, 3.f));
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(dt);
        for (size_t i = 0; i < positions.entities.size(); ++i) {
            if (const glm::vec3* velocity = velocities.Find(positions.entities[i])) {
                positions.values[i] += *velocity * dt;
            }
        }
        benchmark::DoNotOptimize(positions.values.data());
        benchmark::ClobberMemory();
    }
    ReportPerUpdate(state);
}

void Sizes(benchmark::internal::Benchmark* bench) {
    bench->Arg(1000)->Arg(10000)->Arg(100000);
}

BENCHMARK(EngineOneType)->Apply(Sizes);
BENCHMARK(EngineFourTypes)->Apply(Sizes);
BENCHMARK(FloorContiguous)->Apply(Sizes);
BENCHMARK(FloorSparseSetView)->Apply(Sizes);
BENCHMARK(FloorFourKinds)->Apply(Sizes);

}  // namespace

BENCHMARK_MAIN();
