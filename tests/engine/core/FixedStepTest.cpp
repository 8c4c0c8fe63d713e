/*
 * Drives a World with chosen frame lengths and checks how many fixed steps run, where they fall
 * within the frame and which time they read. A FixedCounter component counts its FixedUpdate
 * calls, keeps the delta it last saw and appends to a journal owned by the test. Each test builds
 * its World before it touches GameObject or Time, whose static calls take no world argument.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"

namespace engine {
namespace {

// Notes each fixed step with the time it reads, and each Update, in one journal.
class FixedCounter : public Component {
public:
    explicit FixedCounter(std::vector<std::string>& journal) : journal_(journal) {}
    int fixedSteps = 0;
    float fixedDelta = 0.f;

protected:
    void FixedUpdate() override {
        ++fixedSteps;
        fixedDelta = Time::DeltaTime();
        journal_.push_back("Fixed");
    }
    void Update() override { journal_.push_back("Update"); }
    void Start() override { journal_.push_back("Start"); }

private:
    // Borrowed from the test, which declares it after the World, so it is gone before the world's
    // teardown. That works because this class has no OnDisable or OnDestroy that writes to it.
    std::vector<std::string>& journal_;
};

TEST(FixedStep, StepsPerFrameFollowTheGameTimeUpToTheLimit) {
    struct Case {
        const char* what;
        float frame;
        int frames;
        int steps;
    };
    // With the default step of 0.02 s, ten frames of 0.01 s add up to 0.1 s, hence five steps. A
    // frame of 1 s holds fifty steps, of which four run.
    const std::vector<Case> cases = {
        {"one step per frame of the step's length", 0.02f, 10, 10},
        {"half steps: every other frame", 0.01f, 10, 5},
        {"sixtieths: five steps in six frames", 1.f / 60.f, 60, 50},
        {"a slow frame runs four steps and drops the rest", 1.f, 1, 4},
        {"no time, no steps", 0.f, 5, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        World world;
        std::vector<std::string> journal;
        auto& counter = GameObject::Create("Counter").AddComponent<FixedCounter>(journal);
        for (int i = 0; i < c.frames; ++i) {
            world.Step(c.frame);
        }
        EXPECT_EQ(counter.fixedSteps, c.steps);
    }
}

TEST(FixedStep, RunsAfterStartAndBeforeUpdateReadingTheFixedTime) {
    World world;
    Time::SetFixedDeltaTime(0.05f);
    std::vector<std::string> journal;
    auto& counter = GameObject::Create("Counter").AddComponent<FixedCounter>(journal);
    world.Step(0.1f);
    EXPECT_EQ(journal, (std::vector<std::string>{"Start", "Fixed", "Fixed", "Update"}));
    EXPECT_FLOAT_EQ(counter.fixedDelta, 0.05f);
    EXPECT_FLOAT_EQ(Time::DeltaTime(), 0.1f);  // the frame's own time again after the phase
    EXPECT_NEAR(Time::FixedTime(), 0.1, 1e-6);
    // After a dropped surplus the phase goes on in step with the game time.
    world.Step(10.f);
    // Ten seconds hold 200 steps of 0.05 s, but four run. Were the surplus kept, the next short
    // frame would run four more and end at 10 instead of 7.
    EXPECT_EQ(counter.fixedSteps, 2 + 4);
    world.Step(0.05f);
    EXPECT_EQ(counter.fixedSteps, 7);
}

TEST(FixedStep, FixedDeltaTimeIsClampedAndHasADefault) {
    World world;
    EXPECT_FLOAT_EQ(Time::FixedDeltaTime(), 0.02f);
    Time::SetFixedDeltaTime(0.f);
    EXPECT_FLOAT_EQ(Time::FixedDeltaTime(), 0.0001f);
    Time::SetFixedDeltaTime(5.f);
    EXPECT_FLOAT_EQ(Time::FixedDeltaTime(), 1.f);
}

}  // namespace
}  // namespace engine
