/*
 * Drives a bone-turning component and a constantly spinning one in a stepped test scene and
 * measures the headings they produce. The ModelRotator tests share a fixture whose Build must run
 * first, since it loads the scene and sets the two references they use. Orientations are compared
 * as angles between quaternions, so two Euler forms of one heading count as equal.
 */
#include <gtest/gtest.h>

#include "engine/math/Quat.h"
#include "src/effects/ModelRotator.h"
#include "src/effects/RotateObject.h"
#include "tests/framework/SceneWorld.h"

namespace {

float AngleTo(const engine::Transform& transform, engine::Vector3 euler) {
    return engine::Quat::Angle(transform.LocalRotation(), engine::Quat::Euler(euler));
}

class ModelRotatorTest : public ::testing::Test {
protected:
    void Build(float startHeading) {
        scene.Load([this, startHeading] {
            engine::GameObject& model = engine::GameObject::Create("Model");
            engine::Transform& boneTransform =
                engine::GameObject::Create("Bone", &model.GetTransform()).GetTransform();
            boneTransform.SetLocalEulerAngles({0.f, startHeading, 0.f});
            rotator = &model.AddComponent<ModelRotator>();
            rotator->SetBoneToRotate(&boneTransform);
            rotator->SetNormalDuration(1.f);
            bone = &boneTransform;
        });
        // This extra step runs Start before a test asks for a turn.
        scene.Step();  // Start: the bone stays where it is
    }

    framework_testing::SceneWorld scene;
    engine::Ref<ModelRotator> rotator;
    engine::Ref<engine::Transform> bone;
};

TEST_F(ModelRotatorTest, TurnTimeGrowsWithTheUnwrappedAngle) {
    struct Case {
        float from;
        float to;
        float duration;
    };
    // The normal duration of 1 s buys 90 degrees, so 45 degrees take 0.5 s. From 350 to 10 the
    // plain difference of 340 counts, about 3.78 s, and no difference at all still gives 0.01 s.
    const Case cases[] = {
        {0.f, 90.f, 1.f},    {90.f, 0.f, 1.f},
        {0.f, 45.f, 0.5f},   {350.f, 10.f, 340.f / 90.f},  // not the short way
        {90.f, 90.f, 0.01f},                               // already there
    };
    for (const Case& c : cases) {
        Build(c.from);
        EXPECT_NEAR(AngleTo(*bone, {0.f, c.from, 0.f}), 0.f, 0.01f) << c.from;
        rotator->RotateYAxis(c.to);
        EXPECT_NEAR(rotator->Duration(), c.duration, 1e-4f) << c.from << " to " << c.to;
    }
}

TEST_F(ModelRotatorTest, TheBoneReachesTheHeadingAfterTheTurnTime) {
    Build(0.f);
    rotator->RotateYAxis(90.f);
    scene.Step(30);
    // At a constant rate a frame turns 1.5 degrees, so the tolerance of 2 forgives one frame of
    // lag.
    EXPECT_NEAR(AngleTo(*bone, {0.f, 45.f, 0.f}), 0.f, 2.f);
    scene.Step(31);
    EXPECT_NEAR(AngleTo(*bone, {0.f, 90.f, 0.f}), 0.f, 0.01f);
    scene.Step(10);
    EXPECT_NEAR(AngleTo(*bone, {0.f, 90.f, 0.f}), 0.f, 0.01f);  // and stays
}

TEST_F(ModelRotatorTest, ANewTurnStartsWhereTheBoneIs) {
    Build(0.f);
    rotator->RotateYAxis(90.f);
    scene.Step(31);
    const engine::Quaternion midway = bone->LocalRotation();
    // The first step of a new turn still shows its starting heading, so any jump would break the
    // 0.01 degree limit.
    rotator->RotateYAxis(0.f);
    scene.Step();
    EXPECT_NEAR(engine::Quat::Angle(bone->LocalRotation(), midway), 0.f, 0.01f);
}

TEST(RotateObjectTest, SpinsAboutItsLocalAxesAtTheGivenRate) {
    framework_testing::SceneWorld scene;
    engine::Ref<engine::Transform> spinner;
    scene.Load([&] {
        engine::GameObject& object = engine::GameObject::Create("Spinner");
        RotateObject& rotate = object.AddComponent<RotateObject>();
        rotate.SetRotateSpeed(90.f);
        rotate.SetRotateVector({0.f, 1.f, 0.f});
        spinner = &object.GetTransform();
    });
    const engine::Quaternion before = spinner->LocalRotation();
    scene.Step(60);
    EXPECT_NEAR(engine::Quat::Angle(spinner->LocalRotation(), before), 90.f, 0.01f);
    // Angle has no sign; the Euler y shows that the spin went the positive way.
    EXPECT_NEAR(spinner->LocalEulerAngles().y, engine::Quat::ToEuler(before).y + 90.f, 0.01f);
}

}  // namespace
