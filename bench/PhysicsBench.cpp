// The physics layer apart from any scene: bodies of several colliders (compound shapes)
// falling onto a box and resting on it and on each other, with Bullet's allocations counted
// once the heap has settled; and ray casts through a level's worth of static colliders that
// stand still, as a level frame casts them.

#include <benchmark/benchmark.h>

#include <LinearMath/btAlignedAllocator.h>

#include <cmath>
#include <string>

#include "bench/support/AllocationCounter.h"
#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace {

void* CountedAlloc(size_t size) {
    bench::allocationCount.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(size);
}
void CountedFree(void* memory) {
    std::free(memory);
}

engine::GameObject& Ground() {
    engine::GameObject& ground = engine::GameObject::Create("Ground");
    ground.GetTransform().SetPosition({0, -0.5f, 0});
    ground.AddComponent<engine::BoxCollider>().SetSize({20, 1, 20});
    return ground;
}

// A dumbbell: two spheres on a bar, one body.
engine::Rigidbody& Dumbbell(engine::Vector3 at) {
    engine::GameObject& object = engine::GameObject::Create("Dumbbell");
    object.GetTransform().SetPosition(at);
    object.AddComponent<engine::BoxCollider>().SetSize({1.2f, 0.1f, 0.1f});
    object.AddComponent<engine::SphereCollider>().SetCenter({-0.6f, 0, 0});
    object.AddComponent<engine::SphereCollider>().SetCenter({0.6f, 0, 0});
    return object.AddComponent<engine::Rigidbody>();
}

void RunSteps(engine::World& world, int steps) {
    for (int step = 0; step < steps; ++step) {
        world.Step(engine::Time::FixedDeltaTime());
    }
}

// Dumbbells lying across a kinematic compound platform (two slabs, one body) that rocks
// about x, so they roll to and fro on it and on each other: contacts between compounds come
// and go in every step. 2 s to fall and start rolling, then the counted steps.
void CompoundBodiesRocking(benchmark::State& state) {
    btAlignedAllocSetCustom(CountedAlloc, CountedFree);
    engine::World world;
    Ground();
    engine::GameObject& platform = engine::GameObject::Create("Platform");
    platform.GetTransform().SetPosition({0, 0.5f, 0});
    platform.AddComponent<engine::BoxCollider>().SetSize({4, 0.2f, 1});
    platform.AddComponent<engine::BoxCollider>().SetSize({1, 0.2f, 4});
    platform.AddComponent<engine::Rigidbody>().SetIsKinematic(true);
    for (float z : {-1.5f, -0.5f, 0.5f, 1.5f}) {
        Dumbbell({0.f, 0.8f, z});
    }
    int step = 0;
    auto rock = [&](int steps) {
        for (int i = 0; i < steps; ++i, ++step) {
            const float degrees = 6.f * std::sin(static_cast<float>(step) * 0.05f);
            platform.GetTransform().SetEulerAngles({degrees, 0.f, 0.f});
            RunSteps(world, 1);
        }
    };
    rock(600);
    constexpr int kCountedSteps = 200;
    const uint64_t allocations = bench::CountAllocations([&] { rock(kCountedSteps); });
    for (auto _ : state) {
        rock(1);
    }
    state.counters["allocs_per_step"] = static_cast<double>(allocations) / kCountedSteps;
    btAlignedAllocSetCustom(nullptr, nullptr);
}
BENCHMARK(CompoundBodiesRocking)->Unit(benchmark::kMicrosecond);

// A level's worth of static colliders, some under a parent, none moving: one ray per
// iteration, as a pointer press or a frame's pick casts it.
void RaycastAmongStillColliders(benchmark::State& state) {
    engine::World world;
    engine::GameObject& level = engine::GameObject::Create("Level");
    for (int i = 0; i < 40; ++i) {
        engine::GameObject& box = engine::GameObject::Create(
            "Box" + std::to_string(i), i % 2 ? &level.GetTransform() : nullptr);
        box.GetTransform().SetPosition(
            {static_cast<float>(i % 8) * 2.f, 0.f, static_cast<float>(i / 8) * 2.f});
        box.AddComponent<engine::BoxCollider>();
    }
    const engine::Ray ray({6.f, 10.f, 4.f}, {0.f, -1.f, 0.f});
    engine::RaycastHit hit;
    bool found = false;
    const uint64_t allocations = bench::CountAllocations([&] {
        for (int i = 0; i < 10; ++i) {
            found = engine::Physics::Raycast(ray, hit);
        }
    });
    for (auto _ : state) {
        benchmark::DoNotOptimize(found = engine::Physics::Raycast(ray, hit));
    }
    state.counters["allocs_per_ray"] = static_cast<double>(allocations) / 10.0;
    state.counters["hit"] = found ? 1.0 : 0.0;
}
BENCHMARK(RaycastAmongStillColliders);

}  // namespace

BENCHMARK_MAIN();
