// The bots example: the bots stand until Start, then walk the navigation mesh, none through
// the wall.

#include "engine/navigation/NavMeshWorld.h"
#include "engine/statemachine/StateMachine.h"
#include "tests/examples/ExampleTest.h"

namespace {

class BotsExampleTest : public ::testing::Test {
protected:
    GameEventsReset events_;  // declared first: emptied before the run and after it
    ExampleRun run_{BotsExample};
};

TEST_F(BotsExampleTest, BotsIdleUntilStartThenWalkAroundTheWall) {
    const auto machines = engine::FindObjectsOfType<engine::StateMachine>();
    ASSERT_EQ(machines.size(), 10u);
    std::vector<engine::Vector3> start;
    for (const engine::StateMachine* machine : machines) {
        start.push_back(machine->GetTransform().Position());
    }
    run_.Step(60);
    for (size_t i = 0; i < machines.size(); ++i) {
        EXPECT_EQ(machines[i]->CurrentStateName(), "IdleState");
        // Standing: only the crowd's settling on the mesh moves them, a few centimetres.
        EXPECT_LT(glm::distance(machines[i]->GetTransform().Position(), start[i]), 0.3f);
    }

    run_.Tap("Start");
    int moved = 0;
    for (int frame = 0; frame < 240; ++frame) {
        run_.Step();
        for (const engine::StateMachine* machine : machines) {
            const engine::Vector3 at = machine->GetTransform().Position();
            // Inside the wall's footprint (8 x 1 around (0, 2)), less the agents' radius.
            ASSERT_FALSE(std::abs(at.x) < 3.5f && std::abs(at.z - 2.f) < 0.2f) << frame;
        }
    }
    for (size_t i = 0; i < machines.size(); ++i) {
        moved += glm::distance(machines[i]->GetTransform().Position(), start[i]) > 1.f ? 1 : 0;
    }
    EXPECT_GE(moved, 8);
    EXPECT_EQ(engine::NavMeshWorld::Current().AgentCount(), 10);
}

}  // namespace
