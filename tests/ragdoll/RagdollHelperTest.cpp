/*
 * Builds one character with two bone hierarchies, a plain one and one with physics bodies, and
 * checks how RagdollHelper swaps between them. Every test starts with Build, which fills the
 * fixture's pointers and lets the helper pair bones and gather bodies. The tests then pose the
 * static model, activate, freeze or deactivate, and compare transforms with body state. Transforms
 * and bodies hold separate positions, so some checks need a physics step first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/math/Quat.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "src/ragdoll/RagdollHelper.h"

namespace {

using namespace engine;

// Static:  Hips > (Spine > Head), Tail            (Tail has no namesake)
// Ragdoll: Hips > (Spine > Head), Head            (two Heads: depth-first finds the deeper)
class Ragdoll : public ::testing::Test {
protected:
    World world;
    // These pointers own nothing: the objects live in the world, and a pointer must not be used
    // once its object is destroyed and released.
    Transform* staticRoot = nullptr;
    Transform* ragdollRoot = nullptr;
    Transform* staticBone[4] = {};   // Hips, Spine, Head, Tail
    Transform* ragdollBone[4] = {};  // Hips, Spine, Head, second Head
    RagdollHelper* helper = nullptr;

    // The ragdoll's capsules are 0.4 tall and its neighbouring bones 0.5 apart, so they do not
    // touch in the starting pose.
    Transform& Bone(const char* name, Transform& parent, Vector3 local, bool body) {
        GameObject& bone = GameObject::Create(name, &parent);
        bone.GetTransform().SetLocalPosition(local);
        if (body) {
            auto& capsule = bone.AddComponent<CapsuleCollider>();
            capsule.SetRadius(0.1f);
            capsule.SetHeight(0.4f);
            bone.AddComponent<Rigidbody>();
        }
        return bone.GetTransform();
    }

    // The order matters: both hierarchies exist, the ragdoll has its active state and the helper
    // knows its models before the step that runs Start.
    void Build(bool ragdollActive = true) {
        GameObject& character = GameObject::Create("Character");
        staticRoot = &GameObject::Create("Static", &character.GetTransform()).GetTransform();
        staticBone[0] = &Bone("Hips", *staticRoot, {0, 1, 0}, false);
        staticBone[1] = &Bone("Spine", *staticBone[0], {0, 0.5f, 0}, false);
        staticBone[2] = &Bone("Head", *staticBone[1], {0, 0.5f, 0}, false);
        staticBone[3] = &Bone("Tail", *staticBone[0], {0, 0, -0.5f}, false);
        ragdollRoot = &GameObject::Create("Ragdoll", &character.GetTransform()).GetTransform();
        // Five units away from the static model, so matching positions after activation can only
        // come from the copy.
        ragdollRoot->SetPosition({5, 0, 0});
        ragdollBone[0] = &Bone("Hips", *ragdollRoot, {0, 1, 0}, true);
        ragdollBone[1] = &Bone("Spine", *ragdollBone[0], {0, 0.5f, 0}, true);
        ragdollBone[2] = &Bone("Head", *ragdollBone[1], {0, 0.5f, 0}, true);
        // A direct child of Hips, one level higher than the other Head: a breadth-first search
        // would find this one first and pair the wrong bone.
        ragdollBone[3] = &Bone("Head", *ragdollBone[0], {0.5f, 0, 0}, true);
        ragdollRoot->GetGameObject().SetActive(ragdollActive);
        helper = &character.AddComponent<RagdollHelper>();
        helper->SetStaticModel(&staticRoot->GetGameObject());
        helper->SetRagdollModel(&ragdollRoot->GetGameObject());
        helper->SetRagdollMainBone(ragdollBone[0]);
        world.Step(0.f);  // the helper's Start
    }

    // The index is that of ragdollBone. The component is dereferenced unchecked, so the bone must
    // still be alive.
    Rigidbody& BodyOf(int bone) {
        return *ragdollBone[bone]->GetGameObject().GetComponent<Rigidbody>();
    }
};

TEST_F(Ragdoll, BonesPairByNameDepthFirstSkippingThoseWithoutANamesake) {
    Build();
    std::vector<std::pair<Transform*, Transform*>> pairs;
    // Pairs are compared by pointer, since names could not tell the two Heads apart.
    for (const auto& [a, b] : helper->Conformity()) {
        pairs.emplace_back(a.Get(), b.Get());
    }
    const std::vector<std::pair<Transform*, Transform*>> expected = {
        {staticBone[0], ragdollBone[0]},
        {staticBone[1], ragdollBone[1]},
        {staticBone[2], ragdollBone[2]},
    };
    EXPECT_EQ(pairs, expected);
    // Bodies are gathered without regard to pairing: the second Head has no partner but still
    // counts, giving four bodies for three pairs.
    EXPECT_EQ(helper->RagdollRigidbodies().size(), 4u);
}

TEST_F(Ragdoll, ActivationCopiesThePoseBoneByBoneAndStopsTheBodies) {
    Build();
    staticRoot->SetPosition({1, 0, 2});
    staticBone[1]->SetLocalRotation(Quat::Euler({30, 0, 10}));
    staticBone[2]->SetLocalRotation(Quat::Euler({0, 45, 0}));
    // Velocities other than zero, so the zeros expected below show that activation cleared them.
    BodyOf(1).SetVelocity({3, 3, 3});
    BodyOf(1).SetAngularVelocity({1, 1, 1});
    helper->FreezeRagdoll(true);  // hold the pose for the comparison
    helper->ActivateRagdoll();
    EXPECT_FALSE(staticRoot->GetGameObject().ActiveSelf());
    EXPECT_TRUE(ragdollRoot->GetGameObject().ActiveSelf());
    EXPECT_EQ(ragdollRoot->Position(), staticRoot->Position());
    // Stops at three: index 3 is Tail on one side and the second Head on the other, which are not
    // a pair.
    for (int bone = 0; bone < 3; ++bone) {
        EXPECT_LT(glm::distance(ragdollBone[bone]->Position(), staticBone[bone]->Position()),
                  1e-5f);
        EXPECT_LT(Quat::Angle(ragdollBone[bone]->Rotation(), staticBone[bone]->Rotation()), 0.01f);
    }
    EXPECT_EQ(BodyOf(1).Velocity(), Vector3(0.f));
    EXPECT_EQ(BodyOf(1).AngularVelocity(), Vector3(0.f));
    // Still frozen here, so gravity does not pull the bodies off the pose during this step.
    world.Step(Time::FixedDeltaTime());  // the bodies take the copied pose
    EXPECT_LT(glm::distance(BodyOf(2).Position(), staticBone[2]->Position()), 1e-4f);
    EXPECT_TRUE(BodyOf(2).IsKinematic());
    helper->FreezeRagdoll(false);
    EXPECT_FALSE(BodyOf(2).IsKinematic());
}

TEST_F(Ragdoll, AnInactiveRagdollCollectsNoBodies) {
    Build(false);
    EXPECT_TRUE(helper->RagdollRigidbodies().empty());
    EXPECT_EQ(helper->Conformity().size(), 3u);  // bones pair all the same
    // Freezing and activation act on the gathered bodies. With none gathered, this velocity
    // survives and the body stays dynamic.
    BodyOf(0).SetVelocity({1, 0, 0});
    helper->FreezeRagdoll(true);
    helper->ActivateRagdoll();
    EXPECT_EQ(BodyOf(0).Velocity(), Vector3(1, 0, 0));
    EXPECT_FALSE(BodyOf(0).IsKinematic());
}

TEST_F(Ragdoll, DeactivationFollowsTheHipsOnTheGroundKeepingHeightAndRotation) {
    Build();
    staticRoot->SetPosition({0, 0.25f, 0});
    staticRoot->SetRotation(Quat::Euler({0, 30, 0}));
    const Quaternion rotation = staticRoot->Rotation();
    helper->ActivateRagdoll();
    for (int frame = 0; frame < 30; ++frame) {
        // Set anew before each step, so that gravity does not build up and contacts do not slow
        // the hips for good.
        BodyOf(0).SetVelocity({2, 0, 1});
        world.Step(Time::FixedDeltaTime());
    }
    const Vector3 hips = ragdollBone[0]->Position();
    EXPECT_GT(hips.x, 0.5f);  // it went somewhere
    helper->DeactivateRagdoll();
    EXPECT_TRUE(staticRoot->GetGameObject().ActiveSelf());
    EXPECT_FALSE(ragdollRoot->GetGameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(staticRoot->Position().x, hips.x);
    // The hips start at 0.25 + 1 = 1.25, so copying their whole position would lift the character
    // by about one unit.
    EXPECT_FLOAT_EQ(staticRoot->Position().y, 0.25f);
    EXPECT_FLOAT_EQ(staticRoot->Position().z, hips.z);
    EXPECT_EQ(staticRoot->Rotation(), rotation);
}

TEST_F(Ragdoll, DestroyedBonesAndModelsAreLeftOut) {
    Build();
    // One bone of the ragdoll and the whole static model go, so the calls below meet dead
    // references on both sides of the pairs.
    Object::Destroy(&ragdollBone[2]->GetGameObject());
    Object::Destroy(&staticRoot->GetGameObject());
    world.Step(Time::FixedDeltaTime());  // released
    helper->ActivateRagdoll();
    helper->FreezeRagdoll(true);
    helper->DeactivateRagdoll();
    EXPECT_FALSE(ragdollRoot->GetGameObject().ActiveSelf());
    // The destroyed Head must not keep the freeze from reaching the bodies that remain.
    EXPECT_TRUE(BodyOf(0).IsKinematic());
}

}  // namespace
