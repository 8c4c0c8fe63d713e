// A steady frame with the debug console open in the immediate GUI (laid out, no renderer):
// 200 entries, expanded and collapsed, beside the frame-rate label. Both must allocate
// nothing once warm.

#include <benchmark/benchmark.h>

#include <string>

#include "bench/support/AllocationCounter.h"
#include "engine/core/Engine.h"
#include "engine/gui/ImmediateGui.h"
#include "engine/ui/TextLabel.h"
#include "src/console/Console.h"
#include "src/extras/FrameRateCounter.h"

namespace {

void ConsoleFrame(benchmark::State& state) {
    engine::World world;
    engine::ImmediateGui& gui = world.Service<engine::ImmediateGui>();
    world.GetInput().SetScreen(720, 1280, 0.f);
    world.SetRenderCallback([&gui] { gui.Frame(720, 1280); });
    Console& console = engine::GameObject::Create("Console").AddComponent<Console>();
    console.SetOpenOnStart(true);
    console.SetCollapsed(state.range(0) != 0);
    engine::GameObject& fps = engine::GameObject::Create("Fps");
    fps.AddComponent<FrameRateCounter>().SetLabel(&fps.AddComponent<engine::TextLabel>());
    for (int i = 0; i < 200; ++i) {
        engine::Debug::Log("entry " + std::to_string(i));
    }
    for (int frame = 0; frame < 60; ++frame) {  // warm: the GUI's buffers reach their size
        world.Step(1.f / 60.f);
    }
    const uint64_t allocations = bench::CountAllocations([&] {
        for (int frame = 0; frame < 60; ++frame) {
            world.Step(1.f / 60.f);
        }
    });
    for (auto _ : state) {
        world.Step(1.f / 60.f);
    }
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / 60.0;
}
BENCHMARK(ConsoleFrame)->ArgName("collapsed")->Arg(0)->Arg(1);

}  // namespace

BENCHMARK_MAIN();
