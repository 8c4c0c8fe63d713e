// The mixer's frame: every voice busy (half of them looping), at pitches that resample, mixed
// into one 1/60 s frame at 48 kHz, with a start and a stop in each frame as a level makes
// them. Reports the time per frame and the heap allocations per frame (the goal is none).

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bench/support/AllocationCounter.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Engine.h"

namespace {

void MixFrame(benchmark::State& state) {
    engine::World world;
    engine::AudioMixer& mixer = world.Service<engine::AudioMixer>();
    std::vector<float> samples(24000);
    for (size_t i = 0; i < samples.size(); ++i) {
        samples[i] = static_cast<float>(i % 200) / 400.f - 0.25f;
    }
    const auto clip = std::make_shared<const engine::AudioClip>("saw", samples, 24000);
    for (size_t i = 0; i < engine::AudioMixer::VoiceCount; ++i) {
        mixer.Play(clip, {.volume = 0.05f, .pitch = 0.8f + 0.03f * i, .loop = i % 2 == 0});
    }
    uint64_t allocations = 0;
    int64_t frames = 0;
    for (auto _ : state) {
        allocations += bench::CountAllocations([&] {
            mixer.Stop(mixer.Play(clip, {.volume = 0.05f, .pitch = 1.3f}));
            world.Step(1.f / 60.f);
        });
        ++frames;
    }
    state.counters["allocs_per_frame"] =
        static_cast<double>(allocations) / static_cast<double>(frames);
}
BENCHMARK(MixFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
