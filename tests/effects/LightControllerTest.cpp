/*
 * Steps a light through a list of presets and checks when each change begins and where it ends.
 * The fixture builds a light with two presets and runs one frame so that the controller listens
 * for the game start. Tests then advance the state through that event or by calling the controller
 * directly, let frames pass with Seconds, and compare the light with ExpectPreset. The first step
 * waits 1.5 s before its one-second tweens, while later ones start at once.
 */
#include "src/effects/LightController.h"

#include <gtest/gtest.h>

#include "engine/math/Quat.h"
#include "src/framework/EventManager.h"
#include "tests/framework/SceneWorld.h"
#include "tests/support/LogCapture.h"

namespace {

using engine::Color;
using engine::Vector3;

constexpr int kFramesPerSecond = 60;

class LightControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The event manager's state is static and outlives a test, so it is reset on both sides;
        // otherwise a subscription from an earlier test could still be there.
        EventManager::Reset();
        scene.Load([this] {
            engine::GameObject& lightObject = engine::GameObject::Create("Light");
            light = &lightObject.AddComponent<engine::Light>();
            controller = &lightObject.AddComponent<LightController>();
            controller->SetLight(light.Get());
            controller->SetRotation({{50.f, 30.f, 0.f}, {10.f, 200.f, 0.f}});
            controller->SetColor({Color::Red(), Color::Blue()});
            controller->SetIntensity({2.f, 0.5f});
        });
        scene.Step();  // Start: subscribed to OnStartGame
    }
    void TearDown() override { EventManager::Reset(); }

    // Adding 0.5 rounds to the nearest frame, as the cast alone would cut 87.999 down to 87.
    void Seconds(float seconds) { scene.Step(static_cast<int>(seconds * kFramesPerSecond + 0.5f)); }
    void ExpectPreset(Vector3 euler, Color color, float intensity) {
        // Rotations are compared by the angle between them, since different Euler triples can
        // describe the same rotation.
        const engine::Quaternion expected = engine::Quat::Euler(euler);
        EXPECT_NEAR(engine::Quat::Angle(light->GetTransform().LocalRotation(), expected), 0.f,
                    0.05f);
        EXPECT_EQ(light->Color(), color);
        EXPECT_FLOAT_EQ(light->Intensity(), intensity);
    }

    framework_testing::SceneWorld scene;
    engine::Ref<engine::Light> light;
    engine::Ref<LightController> controller;
};

TEST_F(LightControllerTest, PlayStartAppliesPresetZeroAfterOneAndAHalfSeconds) {
    EventManager::OnStartGame().Invoke();
    // This is 88 frames, two short of the 90-frame wait. The next call adds 64, which makes 152
    // and passes the end of the tweens at 150 by two.
    Seconds(1.5f - 2.f / kFramesPerSecond);
    ExpectPreset({0.f, 0.f, 0.f}, Color::White(), 1.f);  // still waiting
    EXPECT_EQ(controller->CurrentState(), 0);

    Seconds(1.f + 4.f / kFramesPerSecond);  // the wait's end plus the one-second tweens
    ExpectPreset({50.f, 30.f, 0.f}, Color::Red(), 2.f);
    EXPECT_EQ(controller->CurrentState(), 1);
}

TEST_F(LightControllerTest, TheWinStepStartsAtOnce) {
    EventManager::OnStartGame().Invoke();
    Seconds(3.f);
    // The state is already 1 here, so this step has no wait and a single frame is enough to raise
    // it to 2.
    controller->NextSettingsState();
    scene.Step();
    EXPECT_EQ(controller->CurrentState(), 2);
    EXPECT_NE(light->Color(), Color::Red());  // already on its way
    Seconds(1.f);
    ExpectPreset({10.f, 200.f, 0.f}, Color::Blue(), 0.5f);
}

TEST_F(LightControllerTest, TwoCallsBeforeTheFirstFiresBothWaitAndApplyZeroThenOne) {
    controller->NextSettingsState();
    // The state only advances when a wait ends, so this second call still sees 0 and waits as
    // well. Both then fire together, and preset 1 has to override preset 0.
    controller->NextSettingsState();
    Seconds(1.5f - 2.f / kFramesPerSecond);
    EXPECT_EQ(controller->CurrentState(), 0);
    Seconds(1.f + 4.f / kFramesPerSecond);
    EXPECT_EQ(controller->CurrentState(), 2);
    ExpectPreset({10.f, 200.f, 0.f}, Color::Blue(), 0.5f);  // the later tweens win
}

TEST_F(LightControllerTest, AStepPastTheLastPresetHoldsTheLastPreset) {
    engine::testing::LogCapture log;
    controller->NextSettingsState();
    Seconds(3.f);
    controller->NextSettingsState();
    Seconds(1.5f);
    // With two presets the valid indices are 0 and 1. This third step would use index 2, so it
    // must stay on preset 1 while the state still counts up to 3.
    controller->NextSettingsState();
    Seconds(1.5f);
    EXPECT_EQ(controller->CurrentState(), 3);
    ExpectPreset({10.f, 200.f, 0.f}, Color::Blue(), 0.5f);
    EXPECT_EQ(log.Count(engine::LogType::Exception), 0);
}

TEST_F(LightControllerTest, WithoutPresetsAStepIsReportedAndTheLightStays) {
    engine::testing::LogCapture log;
    // Emptying the colors alone is enough to leave no usable preset, although rotation and
    // intensity still have two entries each.
    controller->SetColor({});
    controller->NextSettingsState();
    Seconds(3.f);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "LightController has no light presets"));
    ExpectPreset({0.f, 0.f, 0.f}, Color::White(), 1.f);
}

TEST_F(LightControllerTest, APendingStepIsDroppedWithTheController) {
    engine::testing::LogCapture log;
    controller->NextSettingsState();
    // Only the controller is destroyed, so the light remains and can show that the waiting step
    // never touched it.
    engine::Object::Destroy(controller.Get());
    Seconds(3.f);
    ExpectPreset({0.f, 0.f, 0.f}, Color::White(), 1.f);
    EXPECT_EQ(log.Count(engine::LogType::Exception), 0);
}

}  // namespace
