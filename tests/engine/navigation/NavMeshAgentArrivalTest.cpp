#include <gtest/gtest.h>

#include "tests/engine/navigation/NavMeshTest.h"

namespace engine {
namespace {

// Destinations the agent cannot reach exactly: its path ends as near as it can come, and the
// distance left goes to nothing there.
TEST_F(NavMeshTest, AnAgentArrivesAtTheEndOfItsPathWhereItCannotReachItsDestination) {
    struct Case {
        const char* name;
        Vector3 destination;
        float pathLength;  // from the start at the centre to the reachable end
    };
    // The mesh ends about a radius inside the ground's edges at +-10; an island lies beyond.
    AddBox("Island", {20.f, -0.5f, 0.f}, {6.f, 1.f, 6.f}, true);
    ASSERT_TRUE(Navigation().Build());
    for (const Case& c : {Case{"on the rim", {9.5f, 0.f, 0.f}, 9.4f},
                          Case{"in a corner of the rim", {9.5f, 0.f, 9.5f}, 13.2f},
                          Case{"on an island", {20.f, 0.f, 0.f}, 9.4f}}) {
        SCOPED_TRACE(c.name);
        NavMeshAgent& agent = AddAgent({0.f, 0.f, 0.f});
        agent.SetDestination(c.destination);
        Step(2);  // planned
        EXPECT_NEAR(agent.RemainingDistance(), c.pathLength, 0.3f);
        Step(60 * 8);
        const Vector3 end = agent.PathEndPosition();
        EXPECT_LT(agent.RemainingDistance(), 0.02f);
        EXPECT_LT(glm::distance(agent.GetTransform().Position(), end), 0.02f);
        EXPECT_LT(glm::length(agent.Velocity()), 1e-3f) << "at rest, not pushing at the rim";
        EXPECT_LT(end.x, 10.f) << "on the ground's mesh";
        EXPECT_NEAR(glm::distance(end, agent.Destination()), c.destination.x > 10.f ? 10.6f : 0.f,
                    0.3f);
        Object::Destroy(&agent.GetGameObject());
        Step(1);
    }
}

}  // namespace
}  // namespace engine
