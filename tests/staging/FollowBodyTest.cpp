/*
 * Checks that a body takes over the world position and rotation of another one in each frame. The
 * follower hangs below a parent that is moved and turned, while the followed body has no parent,
 * so copying local values would put it in the wrong place.
 */
#include "src/staging/FollowBody.h"

#include <gtest/gtest.h>

#include "engine/math/Quat.h"
#include "tests/framework/SceneWorld.h"

namespace {

TEST(FollowBodyTest, CopiesTheWorldPlacementOfTheFollowedBodyEveryFrame) {
    framework_testing::SceneWorld scene;
    engine::Ref<engine::Transform> follower;
    engine::Ref<engine::Transform> followed;
    scene.Load([&] {
        engine::GameObject& parent = engine::GameObject::Create("Parent");
        parent.GetTransform().SetPosition({5.f, 0.f, 0.f});
        parent.GetTransform().SetEulerAngles({0.f, 90.f, 0.f});
        engine::GameObject& current = engine::GameObject::Create("Current", &parent.GetTransform());
        engine::GameObject& target = engine::GameObject::Create("Target");
        FollowBody& follow = current.AddComponent<FollowBody>();
        follow.SetCurrentBody(&current.GetTransform());
        follow.SetTargetBody(&target.GetTransform());
        follower = &current.GetTransform();
        followed = &target.GetTransform();
    });
    // Two places in a row show that the following goes on after the first frame. The yaw derives
    // from x, 10 degrees and then -40, so the rotation changes along with the position.
    for (const engine::Vector3 place :
         {engine::Vector3(1.f, 2.f, 3.f), engine::Vector3(-4.f, 0.f, 7.f)}) {
        followed->SetPosition(place);
        followed->SetEulerAngles({10.f, place.x * 10.f, 0.f});
        scene.Step();
        const engine::Vector3 position = follower->Position();
        EXPECT_NEAR(glm::distance(position, place), 0.f, 1e-4f);
        // The angle between the two rotations is compared, since a quaternion and its negation
        // describe the same rotation.
        EXPECT_NEAR(engine::Quat::Angle(follower->Rotation(), followed->Rotation()), 0.f, 0.01f);
    }
}

}  // namespace
