// Switching the material pattern over 10 and 100 registered setters: at once (one
// ChangeGlobalIndex), and spread over frames (one World::Step applies one setter). Both count
// allocations: switching between patterns whose lists fit the renderers' slots changes the
// slots in place.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "bench/support/AllocationCounter.h"
#include "engine/core/Engine.h"
#include "engine/render/MeshRenderer.h"
#include "src/materials/MaterialSelector.h"
#include "src/materials/MaterialSetter.h"

namespace {

using MatEditor::MaterialSelector;

// A world with `count` registered setters over two patterns, two material slots each.
struct PatternWorld {
    explicit PatternWorld(int64_t count) {
        auto data = std::make_shared<MatEditor::MaterialInstallerData>();
        data->WriteIndex("Dusk");
        auto& selector = engine::GameObject::Create("Selector").AddComponent<MaterialSelector>();
        selector.SetData(data);
        for (int64_t i = 0; i < count; ++i) {
            engine::GameObject& object = engine::GameObject::Create("Prop" + std::to_string(i));
            auto& renderer = object.AddComponent<engine::MeshRenderer>();
            auto& setter =
                object.AddComponent<MatEditor::MaterialSetter>(MatEditor::InitializeMode::Script);
            for (int pattern = 0; pattern < 2; ++pattern) {
                renderer.SetMaterials({std::make_shared<engine::Material>("a"),
                                       std::make_shared<engine::Material>("b")});
                selector.SetSelectedIndex(pattern);
                setter.ToHash();
            }
        }
        world.Step(1.f / 60.f);
    }
    engine::World world;
};

void ChangeAtOnce(benchmark::State& state) {
    PatternWorld scene(state.range(0));
    int pattern = 0;
    auto change = [&] { MaterialSelector::ChangeGlobalIndex(pattern ^= 1, false); };
    for (auto _ : state) {
        change();
    }
    state.counters["allocs_per_change"] = static_cast<double>(bench::CountAllocations(change));
    state.counters["ns_per_setter"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * static_cast<double>(state.range(0)),
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(ChangeAtOnce)->Arg(10)->Arg(100);

void SpreadFrame(benchmark::State& state) {
    PatternWorld scene(state.range(0));
    int pattern = 0;
    MaterialSelector::ChangeGlobalIndex(pattern, true);
    auto frame = [&] { scene.world.Step(1.f / 60.f); };
    int64_t frames = 0;
    for (auto _ : state) {
        if (++frames % state.range(0) == 0) {  // the spread change is done: start the next
            state.PauseTiming();
            MaterialSelector::ChangeGlobalIndex(pattern ^= 1, true);
            state.ResumeTiming();
        }
        frame();
    }
    state.counters["allocs_per_frame"] = static_cast<double>(bench::CountAllocations(frame));
}
BENCHMARK(SpreadFrame)->Arg(10)->Arg(100);

}  // namespace

BENCHMARK_MAIN();
