// The aim example: a press turns the barrel to the aim the ray gives, the throw carries the box
// along the arc to its far end, and only the targets off screen have their arrows shown.

#include "src/input/EnemyArrow.h"
#include "src/input/RaycastAimInput.h"
#include "src/input/Trajectory.h"
#include "tests/examples/ExampleTest.h"

namespace {

class AimExampleTest : public ExampleTest {
protected:
    AimExampleTest() : ExampleTest(AimExample) {}
};

TEST_F(AimExampleTest, APressTurnsTheBarrelTowardsTheAim) {
    TapAt({600.f, 500.f});  // right of the middle, over the ground
    const RaycastAimInput& aim = *RaycastAimInput::Instance();
    EXPECT_GT(aim.LastHit().x, 1.f);
    EXPECT_NEAR(aim.LastHit().y, 0.f, 1e-3f);  // on the ground's top
    Step(90);
    const engine::Vector3 wanted = aim.LastRotation() * engine::Vector3(0.f, 0.f, 1.f);
    EXPECT_GT(glm::dot(Object("Barrel").GetTransform().Forward(), wanted), 0.999f);
}

TEST_F(AimExampleTest, TheThrowCarriesTheBoxToTheArcsEnd) {
    Tap("Throw");
    EXPECT_EQ(Text("State"), "In the air");
    const Trajectory& arc = *Object("Arc").GetComponent<Trajectory>();
    float highest = 0.f;
    for (int frame = 0; frame < 600 && Text("State") != "Landed"; ++frame) {
        Step();
        highest = std::max(highest, Object("Box").GetTransform().Position().y);
    }
    EXPECT_EQ(Text("State"), "Landed");
    EXPECT_NEAR(highest, 4.f, 0.5f);  // over the arc's top
    const engine::Vector3 end = arc.Points().back()->Position();
    // Within one frame's move (12 units a second) of the last marker.
    EXPECT_LT(glm::distance(Object("Box").GetTransform().Position(), end), 0.2f);
}

TEST_F(AimExampleTest, OnlyTheTargetsOffScreenHaveArrows) {
    Step(5);
    const auto& arrows = Object("Arrows").GetComponent<EnemyArrow>()->Arrows();
    ASSERT_EQ(arrows.size(), 3u);
    EXPECT_TRUE(arrows[0]->GetGameObject().ActiveSelf());   // far left
    EXPECT_TRUE(arrows[1]->GetGameObject().ActiveSelf());   // far right
    EXPECT_FALSE(arrows[2]->GetGameObject().ActiveSelf());  // in view
}

}  // namespace
