// The effects example: the camera's sky takes the gradient, the box spins at its rate, the
// shine sweeps the banner again and again, and each light step lands on its preset.

#include "engine/render/Light.h"
#include "engine/render/SkyGradient.h"
#include "tests/examples/ExampleTest.h"

namespace {

class EffectsExampleTest : public ::testing::Test {
protected:
    static float ShineX() {
        return ExampleRun::Get<engine::RectTransform>("Shine").AnchoredPosition().x;
    }

    GameEventsReset events_;  // declared first: emptied before the run and after it
    ExampleRun run_{EffectsExample};
};

TEST_F(EffectsExampleTest, TheSkyTakesTheGradientAndTheBoxSpinsAtItsRate) {
    const engine::Gradient& sky = ExampleRun::Get<engine::SkyGradient>("Main Camera").GetGradient();
    ASSERT_EQ(sky.ColorKeys().size(), 2u);
    EXPECT_FLOAT_EQ(sky.ColorKeys()[0].color.b, 0.98f);

    const float before = ExampleRun::Object("Spinner").GetTransform().LocalEulerAngles().y;
    run_.Step(30);
    const float after = ExampleRun::Object("Spinner").GetTransform().LocalEulerAngles().y;
    EXPECT_NEAR(after - before, 45.f, 0.5f);  // 90 degrees a second, for half a second
}

TEST_F(EffectsExampleTest, TheShineSweepsAgainAndAgain) {
    float lowest = 1e9f;
    float highest = -1e9f;
    int restarts = 0;
    float last = ShineX();
    for (int frame = 0; frame < 240; ++frame) {  // four seconds: 1.3 s a sweep with its pause
        run_.Step();
        const float x = ShineX();
        restarts += x < last - 100.f ? 1 : 0;  // jumped back to the start
        lowest = std::min(lowest, x);
        highest = std::max(highest, x);
        last = x;
    }
    EXPECT_NEAR(lowest, -300.f, 12.5f);  // within a frame's move of the start
    EXPECT_FLOAT_EQ(highest, 300.f);
    EXPECT_GE(restarts, 2);
}

TEST_F(EffectsExampleTest, EachLightStepLandsOnItsPreset) {
    const engine::Light& light = ExampleRun::Get<engine::Light>("Directional Light");
    run_.Tap("LightButton");
    run_.Step(60);  // the first step waits 1.5 s
    EXPECT_FLOAT_EQ(light.Intensity(), 1.f);
    run_.Step(100);
    EXPECT_FLOAT_EQ(light.Intensity(), 0.8f);
    EXPECT_FLOAT_EQ(light.Color().g, 0.7f);
    run_.Tap("LightButton");
    run_.Step(61);  // at once, over a second
    EXPECT_FLOAT_EQ(light.Intensity(), 0.4f);
    EXPECT_FLOAT_EQ(light.Color().b, 1.f);
}

}  // namespace
