// The headless device takes each frame's real time at its rate, carrying the fraction, so
// any frame rate adds up to exactly the rate's samples per second.

#include <gtest/gtest.h>

#include "engine/audio/NullAudioDevice.h"

namespace engine {
namespace {

TEST(NullAudioDevice, WantsTheFramesTimeAtItsRate) {
    struct Case {
        float frameSeconds;
        int frames;
        size_t first;
        uint64_t total;
    };
    const Case cases[] = {
        {1.f / 60.f, 60, 800, 48000},
        {1.f / 30.f, 30, 1600, 48000},
        {1.f / 144.f, 144, 333, 48000},  // 333.33...: the thirds add up
        {0.f, 10, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frameSeconds);
        NullAudioDevice device;
        uint64_t total = 0;
        for (int i = 0; i < c.frames; ++i) {
            const size_t wanted = device.SamplesWanted(c.frameSeconds);
            if (i == 0) {
                EXPECT_EQ(wanted, c.first);
            }
            total += wanted;
        }
        EXPECT_EQ(total, c.total);
    }
}

TEST(NullAudioDevice, KeepsTheLastFrameAndWantsNothingWhilePaused) {
    NullAudioDevice device;
    const float samples[] = {0.1f, -0.2f};
    device.Submit(samples);
    EXPECT_EQ(device.LastFrame(), (std::vector<float>{0.1f, -0.2f}));
    device.SetPaused(true);
    EXPECT_EQ(device.SamplesWanted(1.f), 0u);
    device.SetPaused(false);
    EXPECT_EQ(device.SamplesWanted(0.1f), 4800u);  // the paused time is not made up
    EXPECT_EQ(device.SamplesPlayed(), 2u);
}

}  // namespace
}  // namespace engine
