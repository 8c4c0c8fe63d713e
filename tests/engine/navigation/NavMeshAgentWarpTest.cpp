/*
 * Exercises agents put somewhere other than where their walk took them, either by Warp, which
 * returns whether it worked, or by writing the transform, where a refusal shows up in the log. The
 * tests add an agent, move it, step the world at 60 frames a second and then compare positions, to
 * tell a clean arrival from an agent that is dragged back or walks on.
 */
#include <gtest/gtest.h>

#include "tests/engine/navigation/NavMeshTest.h"
#include "tests/support/LogCapture.h"

namespace engine {
namespace {

// Leaves out y, because a warp target may lie a little above the ground: (2, 0.5, 6) and (2, 0, 6)
// count as 0 apart.
float FlatDistance(Vector3 a, Vector3 b) {
    return glm::distance(glm::vec2(a.x, a.z), glm::vec2(b.x, b.z));
}

TEST_F(NavMeshTest, WarpPlacesTheAgentAtRestWithoutItsWalk) {
    ASSERT_TRUE(Navigation().Build());
    NavMeshAgent& agent = AddAgent({-5.f, 0.f, 0.f});
    agent.SetDestination({5.f, 0.f, 0.f});
    // Half a second of walking, so that the warp has a path under way to cancel.
    Step(30);
    ASSERT_TRUE(agent.Warp({2.f, 0.5f, 6.f}));  // half a unit above the ground: near it
    EXPECT_LT(FlatDistance(agent.GetTransform().Position(), {2.f, 0.f, 6.f}), 1e-3f);
    EXPECT_EQ(agent.RemainingDistance(), 0.f);
    Step(60);
    EXPECT_LT(FlatDistance(agent.GetTransform().Position(), {2.f, 0.f, 6.f}), 1e-3f)
        << "neither walking on nor pulled back";
    EXPECT_EQ(agent.Velocity(), Vector3(0.f));

    agent.SetDestination({5.f, 0.f, 0.f});  // the same point as before: a new walk
    Step(60 * 4);
    EXPECT_LT(FlatDistance(agent.GetTransform().Position(), {5.f, 0.f, 0.f}), 0.05f);
}

TEST_F(NavMeshTest, WarpFarFromTheMeshIsAnErrorAndChangesNothing) {
    struct Case {
        const char* name;
        Vector3 position;
    };
    ASSERT_TRUE(Navigation().Build());
    // The ground ends at x = 10, so the first point is 4 units past its edge. The second is over
    // the ground but 5 units up, so height counts as well as the flat distance.
    for (const Case& c :
         {Case{"beyond the ground", {14.f, 0.f, 0.f}}, Case{"high above it", {0.f, 5.f, 0.f}}}) {
        SCOPED_TRACE(c.name);
        NavMeshAgent& agent = AddAgent({-5.f, 0.f, 0.f});
        agent.SetDestination({5.f, 0.f, 0.f});
        Step(10);
        const Vector3 before = agent.GetTransform().Position();
        // A new capture for each case, so that the error of the first cannot satisfy the check of
        // the second.
        testing::LogCapture log;
        EXPECT_FALSE(agent.Warp(c.position));
        EXPECT_TRUE(log.Contains(LogType::Error, "is not on or near the navigation mesh"));
        EXPECT_EQ(agent.GetTransform().Position(), before);
        Step(60 * 4);
        EXPECT_LT(FlatDistance(agent.GetTransform().Position(), {5.f, 0.f, 0.f}), 0.05f)
            << "still walking";
        // Takes this agent out before the next case adds another at the same start, where the two
        // would get in each other's way.
        Object::Destroy(&agent.GetGameObject());
        Step(1);
    }
}

TEST_F(NavMeshTest, WarpWithoutAMeshIsAnError) {
    NavMeshAgent& agent = AddAgent({0.f, 0.f, 0.f});
    testing::LogCapture log;
    EXPECT_FALSE(agent.Warp({1.f, 0.f, 0.f}));
    EXPECT_TRUE(log.Contains(LogType::Error, "no navigation mesh"));
    EXPECT_EQ(agent.GetTransform().Position(), Vector3(0.f));
}

TEST_F(NavMeshTest, ADisabledAgentWarpedJoinsTheCrowdThere) {
    ASSERT_TRUE(Navigation().Build());
    NavMeshAgent& agent = AddAgent({0.f, 0.f, 0.f});
    agent.SetEnabled(false);
    // Warp has to succeed while the agent is disabled, and enabling it must take up the warped
    // place, not the one it was added at.
    ASSERT_TRUE(agent.Warp({-6.f, 0.f, 3.f}));
    agent.SetEnabled(true);
    Step(10);
    EXPECT_TRUE(agent.IsOnNavMesh());
    EXPECT_LT(FlatDistance(agent.GetTransform().Position(), {-6.f, 0.f, 3.f}), 1e-3f);
}

// Setting the transform by code moves the agent, which walks on to its destination from there.
TEST_F(NavMeshTest, AnAgentWhoseTransformCodeMovedWalksOnFromThere) {
    ASSERT_TRUE(Navigation().Build());
    NavMeshAgent& agent = AddAgent({-5.f, 0.f, 0.f});
    agent.SetDestination({5.f, 0.f, 0.f});
    Step(30);
    agent.GetTransform().SetPosition({5.f, 0.f, 6.f});
    // One frame of walking is allowed for: the 0.1 tolerance would cover 6 units a second.
    Step(1);
    EXPECT_LT(FlatDistance(agent.GetTransform().Position(), {5.f, 0.f, 6.f}), 0.1f)
        << "moved from there, not from where it was";
    Step(60 * 4);
    EXPECT_LT(FlatDistance(agent.GetTransform().Position(), {5.f, 0.f, 0.f}), 0.05f);
    EXPECT_LT(agent.RemainingDistance(), 0.05f);
}

TEST_F(NavMeshTest, ATransformMovedOffTheMeshIsAnErrorAndTheAgentStays) {
    ASSERT_TRUE(Navigation().Build());
    NavMeshAgent& agent = AddAgent({-5.f, 0.f, 0.f});
    Step(5);
    const Vector3 held = agent.GetTransform().Position();
    agent.GetTransform().SetPosition({30.f, 0.f, 0.f});
    // Opened after the write, so the one error counted comes from the steps, where the move is
    // noticed.
    testing::LogCapture log;
    Step(3);
    EXPECT_EQ(log.Count(LogType::Error), 1) << "once, not every frame";
    EXPECT_TRUE(log.Contains(LogType::Error, "is not on or near the navigation mesh"));
    EXPECT_LT(glm::distance(agent.GetTransform().Position(), held), 1e-3f);
}

}  // namespace
}  // namespace engine
