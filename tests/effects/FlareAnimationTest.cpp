/*
 * Drives a looping horizontal sweep of a UI element frame by frame and checks its position against
 * time. Build sets up a one-second run from x -100 to 100 with a chosen pause and keeps a
 * reference to the element, which X reads. The sweep begins with the component's Start, in the
 * first step after Build.
 */
#include "src/effects/FlareAnimation.h"

#include <gtest/gtest.h>

#include "engine/ui/RectTransform.h"
#include "tests/framework/SceneWorld.h"

namespace {

class FlareAnimationTest : public ::testing::Test {
protected:
    void Build(float delay) {
        scene.Load([this, delay] {
            engine::RectTransform& element = engine::RectTransform::CreateObject("Shine");
            element.SetAnchoredPosition({0.f, 30.f});
            FlareAnimation& flare = element.GetGameObject().AddComponent<FlareAnimation>();
            flare.SetStartPosX(-100.f);
            flare.SetEndPosX(100.f);
            flare.SetAnimationTime(1.f);
            flare.SetAnimationDelayTime(delay);
            rect = &element;
        });
    }
    float X() const { return rect->AnchoredPosition().x; }

    framework_testing::SceneWorld scene;
    engine::Ref<engine::RectTransform> rect;
};

TEST_F(FlareAnimationTest, SweepsPausesJumpsBackAndSweepsAgain) {
    Build(0.5f);
    scene.Step();  // Start: at the start position, sweeping
    EXPECT_LT(X(), -90.f);
    EXPECT_FLOAT_EQ(rect->AnchoredPosition().y, 30.f);  // vertical position untouched
    scene.Step(30);
    EXPECT_NEAR(X(), 0.f, 4.f);  // linear: halfway at half the time
    // One cycle is 1 s of sweep plus 0.5 s of pause: frame 76 (1.27 s) falls in the first pause,
    // frame 96 (1.6 s) in the second sweep and frame 156 (2.6 s) in the second pause.
    scene.Step(45);
    EXPECT_FLOAT_EQ(X(), 100.f);  // landed, pausing
    scene.Step(20);
    EXPECT_LT(X(), -50.f);  // jumped back and sweeping again
    scene.Step(60);
    EXPECT_FLOAT_EQ(X(), 100.f);
}

TEST_F(FlareAnimationTest, WithoutADelayItRestartsRightAfterEachSweep) {
    Build(0.f);
    scene.Step(61);
    EXPECT_FLOAT_EQ(X(), 100.f);
    scene.Step(2);
    EXPECT_LT(X(), -90.f);
}

}  // namespace
