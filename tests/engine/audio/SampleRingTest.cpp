// The ring between the main thread and the audio callback: what is written is read in order,
// across the wrap; a full ring takes no more; an empty one reads silence.

#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "engine/audio/sdl/SampleRing.h"

namespace engine {
namespace {

TEST(SampleRing, ReadsWhatWasWrittenInOrderAndSilenceWhenEmpty) {
    SampleRing ring(4);
    const float first[] = {1.f, 2.f, 3.f};
    EXPECT_EQ(ring.Write(first), 3u);
    float out[2];
    EXPECT_EQ(ring.Read(out), 2u);
    EXPECT_EQ(out[0], 1.f);
    EXPECT_EQ(out[1], 2.f);
    const float more[] = {4.f, 5.f, 6.f, 7.f};
    EXPECT_EQ(ring.Write(more), 3u) << "room for three: one is still queued";
    float all[5];
    EXPECT_EQ(ring.Read(all), 4u);
    EXPECT_EQ(std::vector<float>(all, all + 5), (std::vector<float>{3.f, 4.f, 5.f, 6.f, 0.f}));
    ring.Write(first);
    ring.Drop();
    EXPECT_EQ(ring.Size(), 0u);
}

// One writer and one reader on two threads see every sample once, in order.
TEST(SampleRing, ATwoThreadStreamArrivesWhole) {
    SampleRing ring(256);
    constexpr int kCount = 100000;
    std::thread reader([&ring] {
        float expected = 0.f;
        std::vector<float> chunk(64);
        while (expected < kCount) {
            const size_t read = ring.Read(chunk);
            for (size_t i = 0; i < read; ++i) {
                ASSERT_EQ(chunk[i], expected);
                expected += 1.f;
            }
        }
    });
    float next = 0.f;
    std::vector<float> chunk(50);
    while (next < kCount) {
        for (size_t i = 0; i < chunk.size(); ++i) {
            chunk[i] = next + static_cast<float>(i);
        }
        next += static_cast<float>(ring.Write(chunk));
    }
    reader.join();
}

}  // namespace
}  // namespace engine
