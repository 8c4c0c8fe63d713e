/*
 * Checks that a gradient set on one component reaches the sky component on the same object while
 * the scene loads, and that a missing sky component ends in a logged exception.
 */
#include "src/effects/GradientSky.h"

#include <gtest/gtest.h>

#include "tests/framework/SceneWorld.h"
#include "tests/support/LogCapture.h"

namespace {

TEST(GradientSkyTest, HandsItsGradientToTheSkyComponentWhenCreated) {
    const engine::Gradient gradient({{engine::Color::Red(), 0.f}, {engine::Color::Blue(), 1.f}},
                                    {});
    framework_testing::SceneWorld scene;
    engine::Ref<engine::SkyGradient> sky;
    scene.Load([&] {
        engine::GameObject& camera = engine::GameObject::Create("Camera");
        sky = &camera.AddComponent<engine::SkyGradient>();
        camera.AddComponent<GradientSky>().SetGradient(gradient);
    });
    // No step follows the load, so the hand-over must be complete by the time Load returns.
    EXPECT_EQ(sky->GetGradient().Evaluate(0.f), engine::Color::Red());
    EXPECT_EQ(sky->GetGradient().Evaluate(1.f), engine::Color::Blue());
}

TEST(GradientSkyTest, WithoutASkyComponentTheSceneErrorIsReported) {
    // The capture has to exist before the load, because the exception is logged during it and does
    // not leave Load.
    engine::testing::LogCapture log;
    framework_testing::SceneWorld scene;
    scene.Load([] { engine::GameObject::Create("Camera").AddComponent<GradientSky>(); });
    EXPECT_TRUE(log.Contains(engine::LogType::Exception, "SkyGradient"));
}

}  // namespace
