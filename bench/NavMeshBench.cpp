// Building the navigation mesh of a 100 x 100 ground with 50 box obstacles (Recast, one tile).

#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/navigation/NavMeshStatic.h"
#include "engine/navigation/NavMeshWorld.h"
#include "engine/physics/BoxCollider.h"

namespace {

void AddBox(engine::Vector3 position, engine::Vector3 size, bool walkable) {
    engine::GameObject& box = engine::GameObject::Create("Box");
    box.GetTransform().SetPosition(position);
    box.AddComponent<engine::BoxCollider>().SetSize(size);
    box.AddComponent<engine::NavMeshStatic>().SetWalkable(walkable);
}

void NavMeshBuild100x100With50Obstacles(benchmark::State& state) {
    engine::World world;
    // The ground is 1 thick and centred at y = -0.5, so its top lies at y = 0, where the
    // obstacles, 2 high and centred at y = 1, stand.
    AddBox({0.f, -0.5f, 0.f}, {100.f, 1.f, 100.f}, true);
    // The fixed seed repeats the layout from run to run, which keeps timings comparable.
    engine::Random layout(7);
    for (int i = 0; i < 50; ++i) {
        // Centres stay within 45 and half-widths within 2.5, so no obstacle reaches past 47.5,
        // inside the ground's edge at 50.
        const engine::Vector3 at(layout.Range(-45.f, 45.f), 1.f, layout.Range(-45.f, 45.f));
        AddBox(at, {layout.Range(1.f, 5.f), 2.f, layout.Range(1.f, 5.f)}, false);
    }
    engine::NavMeshWorld& navigation = engine::NavMeshWorld::Current();
    for (auto _ : state) {
        if (!navigation.Build()) {
            // SkipWithError does not leave the loop by itself, hence the break.
            state.SkipWithError("no mesh");
            break;
        }
    }
}
BENCHMARK(NavMeshBuild100x100With50Obstacles)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
