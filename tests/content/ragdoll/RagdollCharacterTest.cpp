/*
 * Drops a jointed ragdoll character on flat ground in a simulated world and checks it through a
 * full cycle: static model, fall, rest, and static model again. The fixture builds the scene, and
 * the tests flip the character with RagdollSwitch and then advance time by fixed steps. Static and
 * ragdoll bones are compared through the helper's Conformity pairs. The last test works without
 * the fixture and reloads a registered scene several times, to see that no body or collider of a
 * fallen ragdoll stays behind.
 */
#include <gtest/gtest.h>

#include "content/ragdoll/RagdollCharacter.h"
#include "content/ragdoll/RagdollSkeleton.h"
#include "content/ragdoll/RagdollSwitch.h"
#include "engine/core/Engine.h"
#include "engine/math/Quat.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "src/ragdoll/RagdollHelper.h"

namespace {

using namespace engine;

class RagdollCharacterScene : public ::testing::Test {
protected:
    World world;
    // Plain pointers filled by SetUp; the fixture does not own what they point to.
    GameObject* character = nullptr;
    RagdollHelper* helper = nullptr;

    void SetUp() override {
        GameObject& ground = GameObject::Create("Ground");
        // The box is 1 high and centred at -0.5, so its top lies at y = 0. The height checks on
        // the resting bodies count from there.
        ground.GetTransform().SetPosition({0, -0.5f, 0});
        ground.AddComponent<BoxCollider>().SetSize({20, 1, 20});
        // Placed off the origin and turned by 40 degrees, so a switch that ignored the character's
        // own place or heading would fail the pose comparisons.
        character = &RagdollCharacter::Make().Instantiate({1, 0, 2}, Quat::Euler({0, 40, 0}));
        helper = character->GetComponent<RagdollHelper>();
        Run(0.5f);  // starts static, swaying
    }
    void Run(float seconds) {
        // The small margin absorbs rounding in the summed steps, which could otherwise add one
        // step too many. With a step of 0.02, Run(0.5f) makes 25 steps: the sum is then about 0.5,
        // past 0.4999.
        for (float t = 0.f; t < seconds - 1e-4f; t += Time::FixedDeltaTime()) {
            world.Step(Time::FixedDeltaTime());
        }
    }
    // Searches the pairs by the ragdoll side's object name, so it returns the simulated bone and
    // not its static twin.
    Transform& RagdollBone(const char* name) {
        for (const auto& [staticBone, ragdollBone] : helper->Conformity()) {
            if (ragdollBone->GetGameObject().Name() == name) {
                return *ragdollBone;
            }
        }
        // A misspelt bone name ends the test with that name as the message, instead of handing
        // back a reference to nothing.
        throw std::logic_error(name);
    }
};

TEST_F(RagdollCharacterScene, StartsStaticWithElevenBodiesAndEveryBonePaired) {
    // Stops the test here when the helper is absent, because the lines below dereference it.
    ASSERT_NE(helper, nullptr);
    EXPECT_TRUE(helper->StaticModel()->ActiveSelf());
    EXPECT_FALSE(helper->RagdollModel()->ActiveSelf());
    EXPECT_EQ(helper->RagdollRigidbodies().size(), kRagdollBones.size());
    ASSERT_EQ(helper->Conformity().size(), kRagdollBones.size());
    for (const auto& [staticBone, ragdollBone] : helper->Conformity()) {
        EXPECT_EQ(staticBone->GetGameObject().Name(), ragdollBone->GetGameObject().Name());
    }
}

TEST_F(RagdollCharacterScene, FallsFromThePoseItHadAndComesToRestOnTheGround) {
    character->GetComponent<RagdollSwitch>()->Toggle();
    // No step has run since the toggle, so the static pose must have been copied by the toggle
    // itself and gravity has not moved a bone yet.
    for (const auto& [staticBone, ragdollBone] : helper->Conformity()) {
        EXPECT_LT(glm::distance(staticBone->Position(), ragdollBone->Position()), 1e-4f);
        EXPECT_LT(Quat::Angle(staticBone->Rotation(), ragdollBone->Rotation()), 0.05f);
    }
    Run(0.8f);
    EXPECT_LT(RagdollBone("Head").Position().y, 1.2f);  // collapsing
    Run(3.f);
    for (const auto& body : helper->RagdollRigidbodies()) {
        SCOPED_TRACE(body->GetGameObject().Name());
        EXPECT_LT(glm::length(body->Velocity()), 0.05f);    // at rest
        EXPECT_GT(body->GetTransform().Position().y, 0.f);  // on the ground, not through it
    }
    EXPECT_LT(RagdollBone("Hips").Position().y, 0.35f);  // lying down
    EXPECT_LT(RagdollBone("Head").Position().y, 0.35f);
    // The joints held: each bone is where its parent bone holds it.
    for (const RagdollBoneSpec& spec : kRagdollBones) {
        // A negative parent marks a bone that hangs from no other, so there is no joint to check.
        if (spec.parent < 0) {
            continue;
        }
        Transform& bone = RagdollBone(spec.name);
        // The spec's position is local to the parent bone. Carrying it through the parent's
        // present transform gives the place where the joint should hold the child, however the
        // body came to lie.
        const Vector3 held = bone.Parent()->TransformPoint(spec.position);
        EXPECT_LT(glm::distance(bone.Position(), held), 0.05f) << spec.name;
    }

    // Both values are read before the toggle back, which moves the static model.
    const Vector3 hips = RagdollBone("Hips").Position();
    const Quaternion rotation = helper->StaticModel()->GetTransform().Rotation();
    character->GetComponent<RagdollSwitch>()->Toggle();
    const Transform& model = helper->StaticModel()->GetTransform();
    // The model takes x and z from the hips but stands at height 0 again, with the rotation it had
    // before the toggle.
    EXPECT_NEAR(model.Position().x, hips.x, 1e-4f);
    EXPECT_NEAR(model.Position().y, 0.f, 1e-5f);
    EXPECT_NEAR(model.Position().z, hips.z, 1e-4f);
    EXPECT_EQ(model.Rotation(), rotation);
}

}  // namespace

namespace {

// A scene of ground and a falling ragdoll, loaded again while it falls: the old bodies and
// joints leave the physics world with their objects, the new scene simulates on its own.
TEST(RagdollCharacterReload, ASceneLoadTakesTheBodiesAndJointsWithIt) {
    World world;
    // The function runs on each load, so each round gets a new ground and a new character.
    world.RegisterScene(0, "Ragdoll", [] {
        GameObject& ground = GameObject::Create("Ground");
        ground.GetTransform().SetPosition({0, -0.5f, 0});
        ground.AddComponent<BoxCollider>().SetSize({20, 1, 20});
        RagdollCharacter::Make().Instantiate();
    });
    world.LoadScene(0);
    world.Step(Time::FixedDeltaTime());
    // Each round lets the character start, drops it for 100 steps and loads the scene over it, so
    // leftovers would pile up across three loads.
    for (int load = 0; load < 3; ++load) {
        world.Step(Time::FixedDeltaTime());  // Starts: static
        FindObjectOfType<RagdollSwitch>()->Toggle();
        for (int step = 0; step < 100; ++step) {  // down on the ground
            world.Step(Time::FixedDeltaTime());
        }
        world.LoadScene(0);
        world.Step(Time::FixedDeltaTime());
    }
    world.Step(Time::FixedDeltaTime());  // the new character's Starts: static again
    // The new character is static, so a Rigidbody found here would belong to a ragdoll that should
    // be gone.
    EXPECT_EQ(FindObjectsOfType<Rigidbody>().size(), 0u);
    // Nothing of the fallen ragdolls is left for rays to meet: only the ground.
    for (float x = -2.f; x <= 2.f; x += 0.25f) {
        // Steps of 0.25 from -2 to 2 give 17 values per axis, 289 rays in all, cast straight down
        // from height 5.
        for (float z = -2.f; z <= 2.f; z += 0.25f) {
            RaycastHit hit;
            // The assertion comes before the collider is read, since a missed ray gives no hit to
            // look at.
            ASSERT_TRUE(Physics::Raycast(Ray({x, 5, z}, {0, -1, 0}), hit));
            EXPECT_EQ(hit.collider->GetGameObject().Name(), "Ground");
        }
    }
}

}  // namespace
