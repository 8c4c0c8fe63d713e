// Debug lines: how long they live, the bounded list, and one list per world.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/debugdraw/DebugDraw.h"

namespace engine {
namespace {

class DebugLines : public ::testing::Test {
protected:
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            world.Step(0.1f);
        }
    }
    World world;
};

TEST_F(DebugLines, AFrameLineLivesThroughItsFrameATimedOneForItsDuration) {
    Step();
    DebugDraw::DrawLine({0, 0, 0}, {1, 2, 3}, Color::Red());
    // Drawn for 0.25 s in steps of 0.1 s: it is still listed after 0.2 s and gone after 0.3 s.
    DebugDraw::DrawLine({0, 0, 0}, {0, 1, 0}, Color::Green(), 0.25f);
    ASSERT_EQ(DebugDraw::Lines().size(), 2u);
    EXPECT_EQ(DebugDraw::Lines()[0].end, Vector3(1, 2, 3));
    EXPECT_EQ(DebugDraw::Lines()[0].color, Color::Red());
    Step(2);  // 0.2 s later
    ASSERT_EQ(DebugDraw::Lines().size(), 1u);
    EXPECT_EQ(DebugDraw::Lines()[0].color, Color::Green());
    Step();  // 0.3 s
    EXPECT_TRUE(DebugDraw::Lines().empty());
}

TEST_F(DebugLines, AFullListDropsTheOldestAndBadDurationsCountAsAFrame) {
    // Runs one time more than the capacity. The line whose end has x = 0 is pushed out, which
    // leaves x = 1 at the front.
    for (size_t i = 0; i <= DebugDraw::Capacity(); ++i) {
        DebugDraw::DrawLine({0, 0, 0}, {static_cast<float>(i), 0, 0}, Color::White(), 10.f);
    }
    ASSERT_EQ(DebugDraw::Lines().size(), DebugDraw::Capacity());
    EXPECT_EQ(DebugDraw::Lines().front().end.x, 1.f);
    // The lines above last 10 s and would still be listed after the single Step below.
    DebugDraw::Clear();
    DebugDraw::DrawLine({0, 0, 0}, {1, 0, 0}, Color::White(), -1.f);
    // NaN makes ordered comparisons false, so a plain expiry check could keep such a line for
    // good.
    DebugDraw::DrawLine({0, 0, 0}, {1, 0, 0}, Color::White(), std::nanf(""));
    Step();
    EXPECT_TRUE(DebugDraw::Lines().empty());
}

TEST(DebugLinesWorlds, AnotherWorldSeesNone) {
    {
        World first;
        // Lasts 100 s, so its absence from the second world can't be put down to age. The inner
        // scope ends the first world before the second begins.
        DebugDraw::DrawLine({0, 0, 0}, {1, 0, 0}, Color::White(), 100.f);
        EXPECT_EQ(DebugDraw::Lines().size(), 1u);
    }
    World second;
    EXPECT_TRUE(DebugDraw::Lines().empty());
}

TEST_F(DebugLines, LinesOutliveASceneLoad) {
    world.RegisterScene(0, "Level", [] {});
    DebugDraw::DrawLine({0, 0, 0}, {1, 0, 0}, Color::White(), 10.f);
    world.LoadScene(0);
    // The load takes place at the end of the first of these frames; 0.2 s in all is well within
    // the line's 10 s.
    Step(2);
    EXPECT_EQ(DebugDraw::Lines().size(), 1u);
}

}  // namespace
}  // namespace engine
