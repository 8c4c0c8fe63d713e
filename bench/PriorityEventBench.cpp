// Raising a PriorityEvent with 1, 4 and 16 listeners, beside the floor: a plain loop over a
// std::vector<std::function<void()>> with the same listeners. Both count allocations per raise.

#include <benchmark/benchmark.h>

#include <functional>
#include <vector>

#include "bench/support/AllocationCounter.h"
#include "src/framework/PriorityEvent.h"

namespace {

// Allocations per raise, over one raise outside the timed loop.
template <class Raise>
void ReportAllocations(benchmark::State& state, Raise&& raise) {
    state.counters["allocs_per_raise"] = static_cast<double>(bench::CountAllocations(raise));
    state.counters["ns_per_listener"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * static_cast<double>(state.range(0)),
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void RaisePriorityEvent(benchmark::State& state) {
    int64_t calls = 0;
    PriorityEvent<> event;
    for (int64_t i = 0; i < state.range(0); ++i) {
        event.Subscribe([calls = &calls] { benchmark::DoNotOptimize(++*calls); });
    }
    benchmark::DoNotOptimize(event);  // reachable by listeners, as in a game: re-read each step
    for (auto _ : state) {
        event.Invoke();
    }
    ReportAllocations(state, [&] { event.Invoke(); });
}
BENCHMARK(RaisePriorityEvent)->Arg(1)->Arg(4)->Arg(16);

void RaiseFunctionVector(benchmark::State& state) {
    int64_t calls = 0;
    std::vector<std::function<void()>> listeners;
    for (int64_t i = 0; i < state.range(0); ++i) {
        listeners.emplace_back([calls = &calls] { benchmark::DoNotOptimize(++*calls); });
    }
    benchmark::DoNotOptimize(listeners);
    auto raise = [&] {
        for (const auto& listener : listeners) {
            listener();
        }
    };
    for (auto _ : state) {
        raise();
    }
    ReportAllocations(state, raise);
}
BENCHMARK(RaiseFunctionVector)->Arg(1)->Arg(4)->Arg(16);

}  // namespace

BENCHMARK_MAIN();
