/*
 * Checks how the camera eases towards its target's position plus an offset. Each frame covers the
 * fraction deltaTime * speed of the remaining distance, limited to 1, so a long frame lands on the
 * goal. The first test measures one step per case in a world of its own; the second runs several
 * frames with no target assigned.
 */
#include "src/staging/CameraController.h"

#include <gtest/gtest.h>

#include "tests/framework/SceneWorld.h"

namespace {

TEST(CameraControllerTest, ClosesTheFrameTimeTimesSpeedOfTheRemainingDistance) {
    struct Case {
        float deltaTime;
        float speed;
        float expectedZ;  // the camera starts at 0, the goal is at 10
    };
    const Case cases[] = {
        {0.05f, 10.f, 5.f},  // half the way
        {1.f / 60.f, 10.f, 10.f / 6.f},
        {0.1f, 10.f, 10.f},   // a fraction of 1: on the goal
        {0.25f, 10.f, 10.f},  // clamped, never past it
        {0.05f, 0.f, 0.f},    // no speed, no move
    };
    for (const Case& c : cases) {
        // A fresh world puts the camera back at the origin, so no case inherits the distance left
        // by the one before.
        engine::World world;
        engine::GameObject& target = engine::GameObject::Create("Target");
        target.GetTransform().SetPosition({0.f, -2.f, 10.f});
        engine::GameObject& camera = engine::GameObject::Create("Camera");
        CameraController& controller = camera.AddComponent<CameraController>();
        controller.SetTarget(&target.GetTransform());
        controller.SetOffset({0.f, 2.f, 0.f});
        controller.SetSpeed(c.speed);
        world.Step(c.deltaTime);
        const engine::Vector3 position = camera.GetTransform().Position();
        EXPECT_NEAR(position.z, c.expectedZ, 1e-4f) << c.deltaTime << " s at " << c.speed;
        EXPECT_NEAR(position.y, 0.f, 1e-4f);  // the offset cancels the target's height
    }
}

TEST(CameraControllerTest, WithoutATargetTheCameraStays) {
    framework_testing::SceneWorld scene;
    engine::Ref<engine::Transform> camera;
    scene.Load([&] {
        engine::GameObject& object = engine::GameObject::Create("Camera");
        object.GetTransform().SetPosition({1.f, 2.f, 3.f});
        object.AddComponent<CameraController>();
        camera = &object.GetTransform();
    });
    scene.Step(10);
    // Compared exactly, because without a target the position must not be recalculated at all.
    EXPECT_EQ(camera->Position(), engine::Vector3(1.f, 2.f, 3.f));
}

}  // namespace
