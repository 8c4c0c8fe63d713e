// The tour's script player: pauses and waits last simulated seconds whatever the frames'
// length, and a wait that never sees its state gives up at the cap with a line naming it.

#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>
#include <string>

#include "app/facesculpt/showcase_tour/TourScript.h"
#include "engine/core/Engine.h"
#include "tests/support/CaseName.h"

namespace {

float Now() {
    return engine::Time::RealtimeSinceStartup();
}

class TourScriptTest : public ::testing::Test {
protected:
    // Plays the script to its end; the frames it took.
    int Play(float step) {
        int frames = 0;
        for (; script.Act() && frames < 100000; ++frames) {
            world.Step(step);
        }
        return frames;
    }

    engine::World world;
    std::ostringstream out;
    app::TourScript script{world.GetInput(), out};
};

class TourScriptPace : public TourScriptTest, public ::testing::WithParamInterface<float> {};

TEST_P(TourScriptPace, PausesAndWaitsLastSimulatedSeconds) {
    const float step = GetParam();
    float paused = 0.f;
    float reported = 0.f;
    script.Pause(1.f);
    script.Do([&paused] { paused = Now(); });
    // Throws, as a lookup of an object not built yet does, then does not hold, then holds.
    script.Check("late", "the clock at 2.5 s", [&reported] {
        if (Now() < 1.5f) {
            throw std::runtime_error("not yet");
        }
        reported = Now();
        return Now() >= 2.5f;
    });
    Play(step);

    EXPECT_GE(paused, 1.f - 1e-3f);
    EXPECT_LE(paused, 1.f + step + 1e-3f);
    EXPECT_GE(reported, 2.5f - 1e-3f);
    EXPECT_LE(reported, 2.5f + step + 1e-3f);
    EXPECT_EQ(out.str(), "{\"event\":\"showcase\",\"step\":\"late\",\"ok\":true}\n");
    EXPECT_TRUE(script.AllOk());
}

INSTANTIATE_TEST_SUITE_P(Frames, TourScriptPace, ::testing::Values(1.f / 60.f, 0.1f),
                         [](const auto& paramInfo) {
                             return CaseName::Spelled(
                                        static_cast<long long>(1.f / paramInfo.param + 0.5f)) +
                                    "PerSecond";
                         });

TEST_F(TourScriptTest, AWaitThatNeverSeesItsStateFailsAtTheCapAndTheScriptGoesOn) {
    script.WaitFor("throw", "the box at the arc's end", [] { return false; });
    script.Check("never", "a lookup that always throws",
                 []() -> bool { throw std::runtime_error("the showcase has no object named X"); });
    script.Check("after", "nothing", [] { return true; });
    const int frames = Play(0.1f);

    EXPECT_FALSE(script.AllOk());
    EXPECT_EQ(out.str(),
              "{\"event\":\"showcase\",\"step\":\"throw\",\"ok\":false,"
              "\"waited\":\"the box at the arc's end\",\"seconds\":10.0}\n"
              "{\"event\":\"showcase\",\"step\":\"never\",\"ok\":false,"
              "\"waited\":\"a lookup that always throws\",\"seconds\":10.0}\n"
              "{\"event\":\"showcase\",\"step\":\"after\",\"ok\":true}\n");
    EXPECT_LE(frames, 2 * 101 + 1);  // each wait gives up after its cap, never later
}

TEST_F(TourScriptTest, AMoveThatCannotBePlayedEndsTheScriptAsFailed) {
    bool after = false;
    script.Press([]() -> glm::vec2 { throw std::runtime_error("no button"); });
    script.Do([&after] { after = true; });
    EXPECT_FALSE(script.Act());
    EXPECT_FALSE(script.AllOk());
    EXPECT_FALSE(script.Act());
    EXPECT_FALSE(after);
}

}  // namespace
