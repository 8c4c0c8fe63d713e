// The physics example: the boxes land and rest (one on another where they overlap), and the
// character falls as a ragdoll, is thrown by the push, and stands again.

#include "content/ragdoll/RagdollSwitch.h"
#include "engine/physics/Rigidbody.h"
#include "src/ragdoll/RagdollHelper.h"
#include "tests/examples/ExampleTest.h"

namespace {

class PhysicsExampleTest : public ExampleTest {
protected:
    PhysicsExampleTest() : ExampleTest(PhysicsExample) {}

    static RagdollSwitch& Character() { return *engine::FindObjectsOfType<RagdollSwitch>().at(0); }
    // The ragdoll's bodies' mean position.
    static engine::Vector3 RagdollCentre() {
        const auto& bodies = Character().GetComponent<RagdollHelper>()->RagdollRigidbodies();
        engine::Vector3 sum(0.f);
        for (const auto& body : bodies) {
            sum += body->GetTransform().Position();
        }
        return sum / static_cast<float>(bodies.size());
    }
};

TEST_F(PhysicsExampleTest, TheBoxesLandAndRest) {
    Step(240);
    struct Case {
        const char* box;
        float restingY;
    };
    for (const Case& c : {Case{"Box1", 0.5f}, Case{"Box2", 1.5f}, Case{"Box3", 0.5f}}) {
        const engine::GameObject& box = Object(c.box);
        EXPECT_NEAR(box.GetTransform().Position().y, c.restingY, 0.05f) << c.box;
        EXPECT_LT(glm::length(box.GetComponent<engine::Rigidbody>()->Velocity()), 0.05f) << c.box;
    }
}

TEST_F(PhysicsExampleTest, TheRagdollFallsIsPushedAndStandsAgain) {
    EXPECT_FALSE(Character().IsRagdoll());
    Tap("RagdollButton");
    ASSERT_TRUE(Character().IsRagdoll());
    const engine::Vector3 before = RagdollCentre();
    Step(90);
    const engine::Vector3 fallen = RagdollCentre();
    EXPECT_LT(fallen.y, before.y - 0.2f);  // crumpled under its own weight

    Tap("PushButton");
    Step(90);
    EXPECT_GT(RagdollCentre().z, fallen.z + 1.f);  // thrown away from the camera

    Tap("RagdollButton");
    EXPECT_FALSE(Character().IsRagdoll());
    EXPECT_TRUE(Character().GetComponent<RagdollHelper>()->StaticModel()->ActiveSelf());
}

}  // namespace
