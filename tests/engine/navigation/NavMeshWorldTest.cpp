/*
 * Checks the navigation mesh and the agents that walk on it, from building the mesh to freeing it
 * with its scene. The fixture tests share one 20 x 20 ground: they build, add agents, give them
 * destinations and step the world, since paths and motion come about only in its updates. The
 * NavMeshBuild and NavMeshScene tests make worlds of their own, because the shared ground would
 * already supply a walkable surface. Settings and mesh are reached through
 * NavMeshWorld::Current(), so a World has to exist first.
 */
#include <gtest/gtest.h>

#include "engine/math/Quat.h"
#include "engine/navigation/NavMeshWorld.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "tests/engine/navigation/NavMeshTest.h"
#include "tests/support/LogCapture.h"

namespace engine {
namespace {

TEST_F(NavMeshTest, AgentWalksAroundAWallToItsDestination) {
    // A wall across the middle, open only beyond x = 6.
    const Vector3 wallCentre(-2.f, 1.f, 0.f), wallHalf(8.f, 1.f, 0.5f);
    // Centre -2 with half-width 8 covers x from -10, the ground's own edge, to 6, which leaves one
    // way round. The box is twice the half sizes, and the crossing check below uses those same
    // halves.
    AddBox("Wall", wallCentre, wallHalf * 2.f, false);
    ASSERT_TRUE(Navigation().Build());
    NavMeshAgent& agent = AddAgent({-4.f, 0.f, -5.f});
    ASSERT_TRUE(agent.IsOnNavMesh());
    agent.SetDestination({-4.f, 0.f, 5.f});
    Step(2);  // the crowd plans the path in its update
    // The straight line is 10 units long. Round the wall's corners at (6, -0.5) and (6, 0.5) it is
    // about 11 + 1 + 11 = 23, so more than 20 means that the detour was planned.
    EXPECT_GT(agent.RemainingDistance(), 20.f) << "the path goes round the wall's end";

    bool crossedWall = false;
    // Ends on arrival, or after 15 seconds if the agent gets stuck; the position checks below then
    // fail instead of the test hanging.
    for (int frame = 0; frame < 60 * 15 && agent.RemainingDistance() > 0.05f; ++frame) {
        Step(1);
        const Vector3 p = agent.GetTransform().Position();
        // Looked at in every frame, because the end position alone would not show a shortcut
        // through the wall. It tests the agent's centre, not its whole width.
        crossedWall |= std::abs(p.x - wallCentre.x) < wallHalf.x && std::abs(p.z) < wallHalf.z;
    }
    const Vector3 end = agent.GetTransform().Position();
    EXPECT_NEAR(end.x, -4.f, 0.1f);
    EXPECT_NEAR(end.z, 5.f, 0.1f);
    EXPECT_NEAR(end.y, 0.f, 0.2f);
    EXPECT_FALSE(crossedWall);
}

TEST_F(NavMeshTest, TwoAgentsCrossingPathsDoNotOverlap) {
    ASSERT_TRUE(Navigation().Build());
    NavMeshAgent& a = AddAgent({-5.f, 0.f, 0.f});
    // Only 0.05 off the other's line, so the two meet almost head-on and have to steer aside.
    NavMeshAgent& b = AddAgent({5.f, 0.f, 0.05f});
    a.SetDestination({5.f, 0.f, 0.f});
    b.SetDestination({-5.f, 0.f, 0.f});
    // Larger than any distance on the ground, whose diagonal is about 28.3, so the first frame
    // replaces it.
    float closest = 100.f;
    for (int frame = 0; frame < 60 * 8; ++frame) {
        Step(1);
        closest = std::min(closest,
                           glm::distance(a.GetTransform().Position(), b.GetTransform().Position()));
    }
    // The agents touch at the sum of their radii; a tenth of that is allowed as overlap. Two radii
    // of 0.5 would give a limit of 0.9.
    EXPECT_GE(closest, 0.9f * (a.Radius() + b.Radius()));
    EXPECT_LT(a.RemainingDistance(), 0.5f);
    EXPECT_LT(b.RemainingDistance(), 0.5f);
}

TEST_F(NavMeshTest, DestinationOffTheMeshGoesToTheNearestPointOnIt) {
    ASSERT_TRUE(Navigation().Build());
    NavMeshAgent& agent = AddAgent({0.f, 0.f, 0.f});
    agent.SetDestination({40.f, 3.f, 0.f});
    // Read with no step in between: the destination is already the point on the mesh, not the (40,
    // 3, 0) that was asked for.
    const Vector3 destination = agent.Destination();
    // The mesh keeps the agent's radius from the ground's edge at x = 10.
    EXPECT_NEAR(destination.x, 10.f - agent.Radius(), 0.3f);
    EXPECT_NEAR(destination.z, 0.f, 0.3f);
    EXPECT_NEAR(destination.y, 0.f, 0.3f);
    Step(60 * 5);
    EXPECT_LT(glm::distance(agent.GetTransform().Position(), destination), 0.3f);
}

TEST_F(NavMeshTest, StoppedAgentHoldsStillAndResumes) {
    ASSERT_TRUE(Navigation().Build());
    NavMeshAgent& agent = AddAgent({-5.f, 0.f, 0.f});
    agent.SetDestination({5.f, 0.f, 0.f});
    Step(30);
    agent.SetIsStopped(true);
    Step(60);  // braking
    // Taken after the braking, so the next half second must show no drift.
    const Vector3 held = agent.GetTransform().Position();
    Step(30);
    EXPECT_LT(glm::distance(agent.GetTransform().Position(), held), 0.01f);
    // Shows that the agent was halted on its way and is not still merely because it arrived at x =
    // 5.
    EXPECT_LT(held.x, 4.f);
    // No destination is set again: the old one has to outlast the stop.
    agent.SetIsStopped(false);
    Step(60 * 5);
    EXPECT_NEAR(agent.GetTransform().Position().x, 5.f, 0.1f);
}

TEST_F(NavMeshTest, StoppingDistanceEndsTheWalkShortOfTheDestination) {
    ASSERT_TRUE(Navigation().Build());
    NavMeshAgent& agent = AddAgent({-5.f, 0.f, 0.f});
    agent.SetStoppingDistance(2.f);
    agent.SetDestination({5.f, 0.f, 0.f});
    Step(60 * 6);
    // The destination at 5 less the stopping distance of 2.
    EXPECT_NEAR(agent.GetTransform().Position().x, 3.f, 0.3f);
}

TEST_F(NavMeshTest, AgentFacesItsMotionAtItsAngularSpeed) {
    ASSERT_TRUE(Navigation().Build());
    NavMeshAgent& agent = AddAgent({0.f, 0.f, 0.f});
    agent.SetAngularSpeed(90.f);
    agent.SetDestination({0.f, 0.f, -8.f});  // straight behind its forward (+z)
    Step(30);                                // half a second: at most 45 degrees
    const Vector3 forward = agent.GetTransform().Forward();
    // The z of a unit forward is the cosine of its angle to +z. It is clamped because rounding can
    // push it just past 1, where acos gives NaN. Half a second at 90 degrees a second is 45
    // degrees.
    EXPECT_NEAR(glm::degrees(std::acos(glm::clamp(forward.z, -1.f, 1.f))), 45.f, 3.f);
    // Two more seconds allow 180 degrees, more than the 135 still to turn. A z below -0.99 is
    // within about 8 degrees of straight back.
    Step(120);
    EXPECT_LT(agent.GetTransform().Forward().z, -0.99f);
}

TEST_F(NavMeshTest, DestroyedAgentLeavesTheCrowdAndItsSlotGoesToTheNext) {
    ASSERT_TRUE(Navigation().Build());
    NavMeshAgent& first = AddAgent({-3.f, 0.f, 0.f});
    first.SetDestination({3.f, 0.f, 0.f});
    Step(1);
    // The object is not freed here yet, so the reference can still be used on the next line.
    Object::Destroy(&first.GetGameObject());
    first.GetTransform().SetPosition({0.f, 0.f, 3.f});  // no move is taken from one destroying
    Step(2);  // the crowd steps while it is destroying, then it is released
    EXPECT_EQ(Navigation().AgentCount(), 0);
    NavMeshAgent& second = AddAgent({3.f, 0.f, 3.f});
    Step(10);
    EXPECT_EQ(Navigation().AgentCount(), 1);
    EXPECT_NEAR(second.GetTransform().Position().x, 3.f, 0.01f) << "no order left in its slot";
}

TEST_F(NavMeshTest, RebuildPutsEnabledAgentsOnTheNewMesh) {
    NavMeshAgent& agent = AddAgent({0.f, 0.f, 0.f});
    EXPECT_FALSE(agent.IsOnNavMesh());
    agent.SetDestination({4.f, 0.f, 0.f});  // kept until there is a mesh
    ASSERT_TRUE(Navigation().Build());
    // No step lies between: Build itself places the agents that were enabled before there was a
    // mesh.
    EXPECT_TRUE(agent.IsOnNavMesh());
    Step(60 * 4);
    EXPECT_NEAR(agent.GetTransform().Position().x, 4.f, 0.1f);
}

// Makes its own world, as the fixture's ground would be a walkable surface. The one box is marked
// as blocking, so the build has geometry but nowhere to walk.
TEST(NavMeshBuild, WithoutWalkableGeometryItIsAnErrorAndNoMesh) {
    World world;
    GameObject& wall = GameObject::Create("Wall");
    wall.AddComponent<BoxCollider>();
    wall.AddComponent<NavMeshStatic>().SetWalkable(false);
    testing::LogCapture log;
    EXPECT_FALSE(NavMeshWorld::Current().Build());
    EXPECT_FALSE(NavMeshWorld::Current().HasMesh());
    EXPECT_TRUE(log.Contains(LogType::Error, "Navigation mesh not built: no walkable surface"));
    Vector3 unused;
    // Without a mesh there is no nearest point, and the return value is what tells the caller so.
    EXPECT_FALSE(NavMeshWorld::Current().NearestPoint({0.f, 0.f, 0.f}, unused));
}

// A 10 x 10 quad mesh tilted about x; walkable while its slope is within the setting.
TEST(NavMeshBuild, AMeshIsWalkableUpToTheMaxSlope) {
    struct Case {
        float tilt;
        float maxSlope;
        bool walkable;
    };
    // A tilt of 30 passes with a limit of 45 and fails with 20, so it is the setting that decides
    // and not a fixed angle.
    for (const Case& c : {Case{0.f, 45.f, true}, Case{30.f, 45.f, true}, Case{60.f, 45.f, false},
                          Case{30.f, 20.f, false}}) {
        // A new world for each case, so that no ground or mesh is left from the one before.
        World world;
        auto quad = std::make_shared<Mesh>("Quad");
        quad->SetVertices({{-5.f, 0.f, -5.f}, {-5.f, 0.f, 5.f}, {5.f, 0.f, 5.f}, {5.f, 0.f, -5.f}});
        quad->SetTriangles({0, 1, 2, 0, 2, 3});  // clockwise seen from above: facing up
        GameObject& ground = GameObject::Create("Ground");
        ground.GetTransform().SetRotation(Quat::Euler({c.tilt, 0.f, 0.f}));
        ground.AddComponent<MeshFilter>().SetSharedMesh(quad);
        ground.AddComponent<NavMeshStatic>();
        NavMeshSettings settings;
        settings.maxSlope = c.maxSlope;
        NavMeshWorld::Current().SetSettings(settings);
        testing::LogCapture log;
        EXPECT_EQ(NavMeshWorld::Current().Build(), c.walkable) << c.tilt << " / " << c.maxSlope;
    }
}

TEST(NavMeshScene, BuiltWithTheSceneAndFreedWithIt) {
    World world;
    // The callback only sets up settings and objects and never calls Build; loading the scene
    // builds the mesh from them. The box is centred on the origin, so its top is at y = 0.5, where
    // the bot stands, and its edge at x = 5.
    world.RegisterScene(0, "Walkable", [] {
        NavMeshSettings wide;
        wide.agentRadius = 1.f;
        NavMeshWorld::Current().SetSettings(wide);
        GameObject& ground = GameObject::Create("Ground");
        ground.AddComponent<BoxCollider>().SetSize({10.f, 1.f, 10.f});
        ground.AddComponent<NavMeshStatic>();
        GameObject& bot = GameObject::Create("Bot");
        bot.GetTransform().SetPosition({0.f, 0.5f, 0.f});
        bot.AddComponent<NavMeshAgent>();
    });
    world.RegisterScene(1, "Empty", [] {});
    world.LoadScene(0);
    world.Step(1.f / 60.f);
    NavMeshWorld& navigation = NavMeshWorld::Current();
    EXPECT_TRUE(navigation.HasMesh());
    EXPECT_EQ(navigation.AgentCount(), 1) << "the agent woke on the scene's mesh";
    Vector3 edge;
    ASSERT_TRUE(navigation.NearestPoint({20.f, 0.f, 0.f}, edge));
    // Within a voxel (a third of the radius): the ledge at the edge costs one.
    EXPECT_NEAR(edge.x, 5.f - 1.f, 0.4f) << "built for the scene's agent radius";
    world.LoadScene(1);
    world.Step(1.f / 60.f);
    EXPECT_FALSE(navigation.HasMesh());
    EXPECT_EQ(navigation.AgentCount(), 0);
    // The wide radius belonged to the first scene; the next one starts from the defaults again.
    EXPECT_EQ(navigation.Settings().agentRadius, NavMeshSettings{}.agentRadius);
}

}  // namespace
}  // namespace engine
