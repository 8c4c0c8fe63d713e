/*
 * Steps a small world frame by frame and checks which state a bot is in, which state it came from
 * and where it stands. The state tests load a world, fill in the data a state reads, step so the
 * bot's components can start, and then raise the start event or trigger a state by name. Loops
 * that wait for a walk to end have a frame limit, so a bot that never arrives fails a check
 * instead of hanging the run. The last two tests share a fixture whose child object is turned by
 * the agent's direction.
 */
#include <gtest/gtest.h>

#include "engine/math/Quat.h"
#include "engine/navigation/NavMeshWorld.h"
#include "src/bots/RotationFromNavAgent.h"
#include "tests/bots/BotWorld.h"
#include "tests/support/LogCapture.h"

namespace {

using bots_testing::BotWorld;
using engine::LogType;
using engine::Vector3;

// Leaves out the height, so an offset between the bot and the mesh surface does not count against
// a test's tolerance.
float FlatDistance(Vector3 a, Vector3 b) {
    return glm::distance(glm::vec2(a.x, a.z), glm::vec2(b.x, b.z));
}

bool Running(BotsStateData& data) {
    return data.Animator->GetBool(BotsStateData::run);
}

TEST(BotStates, IdleUntilPlayStartsThenWalkingFromSelectToRandomPointsAndBack) {
    BotWorld world;
    world.Load();
    // Thirty frames without the start event show that Idle does not end by itself.
    world.Step(30);
    EXPECT_EQ(world.Machine().CurrentStateName(), "IdleState");
    EXPECT_FALSE(Running(world.Data()));
    // Squaring removes the sign: x² below 1e-4 means the bot is within 0.01 of the centre on
    // either side.
    EXPECT_LT(world.bot->GetTransform().Position().x * world.bot->GetTransform().Position().x,
              1e-4f);

    EventManager::OnStartGame().Invoke();
    // Checked without a step in between: Idle leaves inside the event call itself.
    EXPECT_EQ(world.Machine().CurrentStateName(), "SelectState");
    world.Step();  // Select's change, asked while it was entered, fires on its first update
    EXPECT_EQ(world.Machine().CurrentStateName(), "RandomWalkingState");
    EXPECT_TRUE(Running(world.Data()));
    // Read while the walk is under way and kept, because the bot's final position is compared with
    // it further down.
    const Vector3 goal = world.Data().Agent->Destination();
    // With y set to zero this is the distance on the ground from the world's centre, where the bot
    // stands.
    EXPECT_LE(glm::length(Vector3(goal.x, 0.f, goal.z)), RandomWalkingState::radius + 1e-3f);

    bool backInSelect = false;
    // Stops on the very frame that Select appears. One more step would already lead to the next
    // walk, and the visit to Select would be missed.
    for (int frame = 0; frame < 60 * 10 && !backInSelect; ++frame) {
        world.Step();
        backInSelect = world.Machine().CurrentStateName() == "SelectState";
    }
    ASSERT_TRUE(backInSelect);
    EXPECT_LT(glm::distance(world.bot->GetTransform().Position(), goal), 0.5f);
    EXPECT_EQ(world.Data().PrevState, "RandomWalkingState");
    EXPECT_TRUE(world.bot->GetComponent<SelectState>()->IsFrom<RandomWalkingState>());
    world.Step();
    EXPECT_EQ(world.Machine().CurrentStateName(), "RandomWalkingState");
}

TEST(BotStates, PlayStartingWhileNotIdleLeavesTheBotAlone) {
    BotWorld world;
    world.Load();
    // Set before the trigger, so the goal is already there when the state is entered.
    world.Data().PositionToMove = {6.f, 0.f, 0.f};
    world.Step();
    // Trigger reports whether the change was made. The test ends here if it was not, since the
    // checks below would say nothing about a start event in this state.
    ASSERT_TRUE(world.Machine().Trigger("MoveToPositionState"));
    EventManager::OnStartGame().Invoke();
    world.Step();
    EXPECT_EQ(world.Machine().CurrentStateName(), "MoveToPositionState");
}

TEST(BotStates, MoveToPositionWalksThereThenSelects) {
    BotWorld world;
    world.Load();
    world.Data().PositionToMove = {6.f, 0.f, -4.f};
    world.Step();
    ASSERT_TRUE(world.Machine().Trigger("MoveToPositionState"));
    EXPECT_TRUE(Running(world.Data()));
    int frames = 0;
    // The counter is compared before it is raised, so at most 600 steps are made.
    while (world.Machine().CurrentStateName() == "MoveToPositionState" && frames++ < 600) {
        world.Step();
    }
    // The state's name gets into PrevState when the state is left, so this also fails if the loop
    // ran out of frames.
    EXPECT_EQ(world.Data().PrevState, "MoveToPositionState");
    EXPECT_LT(FlatDistance(world.bot->GetTransform().Position(), {6.f, 0.f, -4.f}), 0.1f);
}

// Where the bot cannot stand on the point itself it walks as near as it can, and arrives.
TEST(BotStates, MoveToAPositionOutOfReachEndsAsNearAsTheBotCanCome) {
    struct Case {
        const char* name;
        Vector3 position;
        Vector3 nearest;  // where the bot can stand nearest to it
    };
    // The ground's mesh ends about a radius inside its edges at +-20; an island lies beyond.
    for (const Case& c :
         {Case{"a corner of the ground's rim", {19.5f, 0.f, 19.5f}, {19.5f, 0.f, 19.5f}},
          Case{"a point on an island", {30.f, 0.f, 0.f}, {19.5f, 0.f, 0.f}}}) {
        SCOPED_TRACE(c.name);
        BotWorld world;
        // The island is added while the scene loads, because the navigation mesh is built with the
        // scene and would not include an object created later.
        world.Load([] {
            engine::GameObject& island = engine::GameObject::Create("Island");
            // With a height of 1 the top lies at y = 0, level with the ground. The box spans x
            // from 27 to 33, which leaves a gap of 7 beyond the ground's edge at 20.
            island.GetTransform().SetPosition({30.f, -0.5f, 0.f});
            island.AddComponent<engine::BoxCollider>().SetSize({6.f, 1.f, 6.f});
            island.AddComponent<engine::NavMeshStatic>();
        });
        world.Data().PositionToMove = c.position;
        world.Step();
        ASSERT_TRUE(world.Machine().Trigger("MoveToPositionState"));
        int frames = 0;
        // The corner is about 27.6 from the centre, far more than the other walks here, so the
        // limit is 720 frames.
        while (world.Machine().CurrentStateName() == "MoveToPositionState" && frames++ < 60 * 12) {
            world.Step();
        }
        EXPECT_EQ(world.Data().PrevState, "MoveToPositionState");
        // The tolerance is wider than for a reachable point, as the mesh's edge is known only to
        // about a radius.
        EXPECT_LT(FlatDistance(world.bot->GetTransform().Position(), c.nearest), 0.3f);
    }
}

TEST(BotStates, MoveToTargetFollowsItsTarget) {
    BotWorld world;
    engine::GameObject* target = nullptr;
    // The callback holds the pointer by reference and fills it during the load, so it can be used
    // once Load has returned.
    world.Load([&target] {
        target = &engine::GameObject::Create("Target");
        target->GetTransform().SetPosition({-5.f, 0.f, 3.f});
    });
    world.Data().TargetToMove = &target->GetTransform();
    world.Step();
    ASSERT_TRUE(world.Machine().Trigger("MoveToTargetState"));
    world.Step(60);
    target->GetTransform().SetPosition({-5.f, 0.f, 6.f});  // it moves on; the bot follows
    int frames = 0;
    while (world.Machine().CurrentStateName() == "MoveToTargetState" && frames++ < 600) {
        world.Step();
    }
    EXPECT_EQ(world.Data().PrevState, "MoveToTargetState");
    // The target moved by 3 along z, so a bot that had kept the first position as its goal would
    // end about 3 away and fail.
    EXPECT_LT(FlatDistance(world.bot->GetTransform().Position(), {-5.f, 0.f, 6.f}), 0.1f);
}

TEST(BotStates, MoveToTargetWithoutATargetIsAnErrorAndGoesBackToSelect) {
    BotWorld world;
    world.Load();
    world.Step();
    // Created after loading, so the count covers just what is logged from the trigger on.
    engine::testing::LogCapture log;
    ASSERT_TRUE(world.Machine().Trigger("MoveToTargetState"));
    world.Step();
    EXPECT_EQ(world.Data().PrevState, "MoveToTargetState");
    // The state may be Select or already the one after it, so the test asks only that the failed
    // state was left.
    EXPECT_NE(world.Machine().CurrentStateName(), "MoveToTargetState");
    EXPECT_EQ(log.Count(LogType::Error), 1);
    EXPECT_TRUE(log.Contains(LogType::Error, "TargetToMove is not set"));
}

// Destroys the bot when the state it listens to is left.
class DestroyOnExit : public engine::Component {
public:
    // The node belongs to the same bot's machine, so Go runs while that machine is in the middle
    // of changing states.
    void Listen(engine::StateNode& node) {
        node.Exited.Add(engine::Delegate<void()>::Bind<&DestroyOnExit::Go>(this));
    }
    void Go() { engine::Object::Destroy(&GetGameObject()); }
};

TEST(BotStates, ABotDestroyedDuringATransitionIsNeverCalledAfterwards) {
    BotWorld world;
    world.Load();
    world.bot->AddComponent<DestroyOnExit>().Listen(*world.Machine().FindState("IdleState"));
    world.Step();
    // Shows that the agent was registered, so the zero at the end comes from the bot's
    // destruction.
    ASSERT_EQ(engine::NavMeshWorld::Current().AgentCount(), 1);
    EventManager::OnStartGame().Invoke();  // Idle exits: the bot goes, mid-transition
    world.Step(3);  // under the sanitizers: no call reaches the released states or agent
    // Raised again to show that the event no longer reaches the destroyed bot's Idle state.
    EventManager::OnStartGame().Invoke();
    world.Step();
    EXPECT_EQ(engine::NavMeshWorld::Current().AgentCount(), 0);
    EXPECT_EQ(engine::FindObjectOfType<BotsStateData>(), nullptr);
}

// Gives the bot a child that RotationFromNavAgent turns. The bot's own heading is held still, so
// the child's rotation comes from that component alone.
class RotationFromNavAgentTest : public ::testing::Test {
protected:
    BotWorld world;
    engine::GameObject* visual = nullptr;

    void SetUp() override {
        world.Load();
        visual = &engine::GameObject::Create("Visual", &world.bot->GetTransform());
        world.bot->AddComponent<RotationFromNavAgent>().SetRotationObject(visual);
        world.Data().Agent->SetAngularSpeed(0.f);  // only the visual turns
        world.Step(2);                             // on the mesh, at its destination
        // Reset after the two settling frames, so that the tests measure turns from zero.
        visual->GetTransform().SetRotation(engine::Quat::Identity());
    }
};

TEST_F(RotationFromNavAgentTest, ADestinationWithinATenthLeavesTheRotation) {
    world.Data().Agent->SetDestination({0.05f, 0.f, 0.f});
    world.Step(10);
    // Compared exactly: the rotation must be left untouched, not just nearly unchanged.
    EXPECT_EQ(visual->GetTransform().Rotation(), engine::Quat::Identity());
}

TEST_F(RotationFromNavAgentTest, TurnsByAFixedFractionOfTheWayEachFrame) {
    // A stopped agent stays at the centre, so the direction to the goal remains 90 degrees through
    // all the steps.
    world.Data().Agent->SetIsStopped(true);
    world.Data().Agent->SetDestination({8.f, 0.f, 0.f});  // 90 degrees to the right
    world.Step();
    // One step of 0.02 x 15 = 0.3 of the way.
    EXPECT_NEAR(visual->GetTransform().EulerAngles().y, 27.f, 0.5f);
    // Each step covers 0.3 of what is left: 27, then 27 + 0.3 x 63 = 45.9, and so on. After 41
    // steps 90 x 0.7^41 remains, far below the tolerance.
    world.Step(40);
    EXPECT_NEAR(visual->GetTransform().EulerAngles().y, 90.f, 0.5f);
}

}  // namespace
