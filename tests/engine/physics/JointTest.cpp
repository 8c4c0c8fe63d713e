#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Rigidbody.h"

namespace engine {
namespace {

class Joints : public ::testing::Test {
protected:
    World world;

    Rigidbody& Link(const char* name, Vector3 position, Transform* parent = nullptr) {
        GameObject& link = GameObject::Create(name, parent);
        link.GetTransform().SetPosition(position);
        CapsuleCollider& capsule = link.AddComponent<CapsuleCollider>();
        capsule.SetRadius(0.1f);
        capsule.SetHeight(1.f);
        return link.AddComponent<Rigidbody>();
    }
    void Run(float seconds) {
        for (float t = 0.f; t < seconds; t += Time::FixedDeltaTime()) {
            world.Step(Time::FixedDeltaTime());
        }
    }
};

TEST_F(Joints, AFixedJointToTheWorldHoldsItsBodyUntilItIsDisabled) {
    Rigidbody& held = Link("Held", {0, 3, 0});
    FixedJoint& joint = held.GetGameObject().AddComponent<FixedJoint>();
    Run(1.f);
    EXPECT_NEAR(held.GetTransform().Position().y, 3.f, 0.01f);
    joint.SetEnabled(false);
    Run(0.5f);
    EXPECT_LT(held.GetTransform().Position().y, 2.f);
}

TEST_F(Joints, AChainHangsFromItsPivotsAndHingesTurnOnlyAboutTheirAxis) {
    // Two links hanging below an anchor, each tied at its top end.
    Rigidbody& top = Link("Top", {0, 4.5f, 0});
    top.GetGameObject().AddComponent<CharacterJoint>().SetAnchor({0, 0.5f, 0});
    Rigidbody& bottom = Link("Bottom", {0, 3.5f, 0}, &top.GetTransform());
    HingeJoint& hinge = bottom.GetGameObject().AddComponent<HingeJoint>();
    hinge.SetAnchor({0, 0.5f, 0});
    hinge.SetAxis({0, 0, 1});
    hinge.SetConnectedBody(&top);
    bottom.SetVelocity({2, 0, 0});  // swings in the x-y plane, about the hinge's z axis
    Run(2.f);
    const Vector3 pivot = top.GetTransform().TransformPoint({0, -0.5f, 0});
    const Vector3 bottomTop = bottom.GetTransform().TransformPoint({0, 0.5f, 0});
    EXPECT_LT(glm::distance(pivot, bottomTop), 0.02f);
    EXPECT_LT(glm::distance(top.GetTransform().TransformPoint({0, 0.5f, 0}), Vector3(0, 5, 0)),
              0.02f);
    EXPECT_NEAR(bottom.GetTransform().Position().z, 0.f, 0.01f);
}

TEST_F(Joints, AJointWaitsForItsConnectedBodyAndGoesBeforeIt) {
    Rigidbody& anchor = Link("Anchor", {0, 3, 0});
    anchor.SetIsKinematic(true);
    GameObject& hanging = GameObject::Create("Hanging");
    hanging.GetTransform().SetPosition({0, 2, 0});
    hanging.AddComponent<BoxCollider>().SetSize({0.2f, 1, 0.2f});
    FixedJoint& joint = hanging.AddComponent<FixedJoint>();
    joint.SetConnectedBody(&anchor);  // no body on its own object yet: the joint waits
    Run(0.2f);
    EXPECT_NEAR(hanging.GetTransform().Position().y, 2.f, 1e-5f);  // static collider so far
    hanging.AddComponent<Rigidbody>();
    Run(1.f);
    EXPECT_NEAR(hanging.GetTransform().Position().y, 2.f, 0.01f);  // held by the joint
    Object::Destroy(&anchor.GetGameObject());                      // its constraint goes with it
    world.Step(Time::FixedDeltaTime());                            // released
    const float fallSpeed = hanging.GetComponent<Rigidbody>()->Velocity().y;
    for (int step = 0; step < 15; ++step) {
        world.Step(Time::FixedDeltaTime());
    }
    // Free fall: the joint does not hold it to the world in the anchor's place.
    EXPECT_NEAR(hanging.GetComponent<Rigidbody>()->Velocity().y, fallSpeed - 9.81f * 0.3f, 0.01f);
}

}  // namespace
}  // namespace engine
