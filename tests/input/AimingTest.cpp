// The aiming inputs through the engine's input and UI event system: a ray aim from the main
// camera, and viewport drags turning a gun within limits.

#include <utility>
#include <vector>

#include <glm/geometric.hpp>

#include "engine/core/Engine.h"
#include "engine/math/Quat.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "src/input/RaycastAimExampleGun.h"
#include "src/input/RaycastAimInput.h"
#include "src/input/ViewportDragExampleGun.h"
#include "src/input/ViewportDragInput.h"
#include "tests/input/InputFixture.h"

namespace {

using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;
using input_testing::InputFixture;

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// An event system and a canvas with one screen-covering image that receives the pointer.
engine::GameObject& ScreenCover() {
    engine::GameObject::Create("EventSystem").AddComponent<engine::EventSystem>();
    engine::RectTransform& canvas = engine::RectTransform::CreateObject("Canvas");
    canvas.GetGameObject().AddComponent<engine::Canvas>();
    engine::RectTransform& cover =
        engine::RectTransform::CreateObject("Cover", &canvas.GetTransform());
    // Anchors at the parent's opposite corners with no size delta make the image follow the canvas
    // size, so a pointer position anywhere on the screen lands on it.
    cover.SetAnchors({0.f, 0.f}, {1.f, 1.f});
    cover.SetSizeDelta({0.f, 0.f});
    cover.GetGameObject().AddComponent<engine::Image>();
    return cover.GetGameObject();
}

engine::Camera& MainCamera() {
    engine::GameObject& object = engine::GameObject::Create("Main Camera");
    object.SetTag("MainCamera");
    return object.AddComponent<engine::Camera>();
}

// The arguments of one OnAim event, kept so that tests can count the events and compare their
// values.
struct Aim {
    Quaternion rotation;
    Vector3 point;
};

// The main camera at the origin looking along +z, a 2 x 2 x 1 box straight ahead at z = 10,
// and the aim input on the screen cover.
class RaycastAim : public InputFixture {
protected:
    // The base fixture has already set the screen and run a frame. The camera has to be there
    // before the Step at the end, because the aim input takes its camera before its first frame
    // and does not look again.
    RaycastAim() {
        camera = &MainCamera();
        engine::GameObject& box = engine::GameObject::Create("Target");
        box.GetTransform().SetPosition({0, 0, 10});
        // With a depth of 1 around z = 10 the front face is at z = 9.5, the hit depth the tests
        // expect.
        box.AddComponent<engine::BoxCollider>().SetSize({2, 2, 1});
        aim = &ScreenCover().AddComponent<RaycastAimInput>();
        aim->raycastMaxDistance = 50.f;
        aim->OnAim +=
            engine::Delegate<void(Quaternion, Vector3)>([this](Quaternion rotation, Vector3 point) {
                aims.push_back({rotation, point});
            });
        Step();
    }
    Vector2 Centre() const { return {540.f, 960.f}; }

    engine::Camera* camera = nullptr;
    RaycastAimInput* aim = nullptr;
    std::vector<Aim> aims;
};

TEST_F(RaycastAim, PressAimsAtTheHitAndLooksStraightAtIt) {
    Press(Centre());
    ASSERT_EQ(aims.size(), 1u);
    ExpectNear(aim->LastHit(), {0, 0, 9.5f});
    ExpectNear(aims[0].point, aim->LastHit());
    // Rotating +z by the aim's rotation gives the direction it looks in, which is easier to
    // compare than the quaternion.
    ExpectNear(aim->LastRotation() * Vector3(0, 0, 1), {0, 0, 1});
}

TEST_F(RaycastAim, AMissAimsAtTheFullRayLengthAndDragsAimAgain) {
    Press({100.f, 100.f});
    ASSERT_EQ(aims.size(), 1u);
    const engine::Ray ray = camera->ScreenPointToRay({100.f, 100.f, 0.f});
    // The camera is at the origin, so the end of the ray is just its direction times
    // raycastMaxDistance.
    ExpectNear(aim->LastHit(), ray.direction * 50.f);
    ExpectNear(aim->LastRotation() * Vector3(0, 0, 1), ray.direction);
    MoveTo(Centre());
    // Five pixels up still hits the front face. That face has a constant z, so only z is compared
    // below, while y has moved. The press and the two moves make three aims.
    MoveTo(Centre() + Vector2(0.f, 5.f));
    EXPECT_EQ(aims.size(), 3u);
    EXPECT_NEAR(aim->LastHit().z, 9.5f, 1e-3f);
}

TEST_F(RaycastAim, PixelOffsetShiftsTheRayAndGunOffsetTheLook) {
    aim->raycastPixelsOffset = {440.f, 860.f, 7.f};  // from (100, 100) to the centre; z ignored
    // The look starts from this offset: from (0, -9.5, 0) to the hit at (0, 0, 9.5) is (0, 9.5,
    // 9.5), 45 degrees upwards.
    aim->SetGunOffset({0.f, -9.5f, 0.f});
    Press({100.f, 100.f});
    ExpectNear(aim->LastHit(), {0, 0, 9.5f});
    const Vector3 up = glm::normalize(Vector3(0.f, 9.5f, 9.5f));
    ExpectNear(aim->LastRotation() * Vector3(0, 0, 1), up);
}

// Builds its own world because the RaycastAim fixture always has a camera.
TEST(RaycastAimWithoutCamera, AimEventsAreIgnored) {
    engine::World world;
    world.GetInput().SetScreen(1080, 1920, 0.f);
    // The screen size takes effect only in a frame's input phase, so one frame runs before the
    // pointer is used.
    world.Step(1.f / 60.f);
    RaycastAimInput& aim = ScreenCover().AddComponent<RaycastAimInput>();
    int aims = 0;
    aim.OnAim +=
        engine::Delegate<void(Quaternion, Vector3)>([&aims](Quaternion, Vector3) { ++aims; });
    // The aim's first frame, run while no camera exists.
    world.Step(1.f / 60.f);
    MainCamera();  // too late: the aim took its camera before its first frame
    world.GetInput().PointerDown({540.f, 960.f});
    world.Step(1.f / 60.f);
    EXPECT_EQ(aims, 0);
}

TEST_F(RaycastAim, ExampleGunTurnsTowardsTheAimByFrameTimeTimesSpeed) {
    engine::GameObject& gun = engine::GameObject::Create("Gun");
    gun.GetTransform().SetLocalPosition({0.f, -1.f, 0.f});
    RaycastAimExampleGun& example =
        engine::GameObject::Create("Example").AddComponent<RaycastAimExampleGun>();
    example.gun = &gun;
    // Gives the example a frame with its gun set before the press raises an aim.
    Step();
    Press(Centre());
    // The gun's position became the pivot the aim looks from.
    ExpectNear(aim->LastRotation() * Vector3(0, 0, 1), glm::normalize(Vector3(0.f, 1.f, 9.5f)));
    // The target stays fixed after the press, so the ratio of two successive angles shows the
    // share covered in one frame, however far the gun has turned already. At speed 7 and 1/60 s
    // that share is 7/60, which leaves about 0.883 of the angle.
    const float remaining = engine::Quat::Angle(gun.GetTransform().Rotation(), aim->LastRotation());
    Step();
    const float after = engine::Quat::Angle(gun.GetTransform().Rotation(), aim->LastRotation());
    EXPECT_NEAR(after / remaining, 1.f - 7.f / 60.f, 1e-3f);  // about 12 % per frame
}

// A gun turned by viewport drags over the screen cover.
class ViewportDrag : public InputFixture {
protected:
    // Runs no frame on purpose: the example derives its limits from the gun's start angles, so a
    // test sets its options first and then calls StartAt.
    ViewportDrag() {
        drag = &ScreenCover().AddComponent<ViewportDragInput>();
        gun = &engine::GameObject::Create("Gun");
        example = &engine::GameObject::Create("Example").AddComponent<ViewportDragExampleGun>();
        example->gun = gun;
    }
    void StartAt(Vector3 euler) {
        gun->GetTransform().SetLocalEulerAngles(euler);
        Step();
    }
    // One drag event of `pixels` from the middle of the screen.
    void DragBy(Vector2 pixels) {
        // Centring the path keeps long drags on the screen: 1080 pixels across run from x = 0 to x
        // = 1080. The release is at the end point, so it adds no movement.
        const Vector2 from{540.f - pixels.x / 2.f, 960.f - pixels.y / 2.f};
        Press(from);
        MoveTo(from + pixels);
        Release(from + pixels);
    }

    ViewportDragInput* drag = nullptr;
    engine::GameObject* gun = nullptr;
    ViewportDragExampleGun* example = nullptr;
};

TEST_F(ViewportDrag, DragsArriveInScreenFractions) {
    StartAt({0, 0, 0});
    std::vector<std::pair<Vector2, Vector2>> drags;  // delta, position
    drag->OnDragPointer += engine::Delegate<void(Vector2, Vector2)>(
        [&drags](Vector2 delta, Vector2 position) { drags.emplace_back(delta, position); });
    DragBy({270.f, 480.f});  // from (405, 720) to (675, 1200)
    ASSERT_EQ(drags.size(), 1u);
    // 270 of 1080 pixels and 480 of 1920 are both 0.25. The position is the end of the drag: 675 /
    // 1080 and 1200 / 1920 are both 0.625.
    EXPECT_NEAR(drags[0].first.x, 0.25f, 1e-5f);
    EXPECT_NEAR(drags[0].first.y, 0.25f, 1e-5f);
    EXPECT_NEAR(drags[0].second.x, 0.625f, 1e-5f);
    EXPECT_NEAR(drags[0].second.y, 0.625f, 1e-5f);
}

TEST_F(ViewportDrag, LimitsComeFromTheStartAngles) {
    StartAt({10, 20, 0});
    // The start angle is added to the default maximum of 45: 45 + 10 for x and 45 + 20 for y.
    EXPECT_NEAR(example->PositiveMaxAnglesCurrent().x, 55.f, 1e-3f);
    EXPECT_NEAR(example->PositiveMaxAnglesCurrent().y, 65.f, 1e-3f);
    EXPECT_NEAR(example->NegativeMaxAnglesCurrent().x, -55.f, 1e-3f);  // -45 - 10: a difference
    EXPECT_NEAR(example->NegativeMaxAnglesCurrent().y, -65.f, 1e-3f);
    ExpectNear(example->CurrentAngle(), {10, 20, 0});
}

struct DragCase {
    // Becomes the test's name suffix, so it must be unique and hold only letters, digits or
    // underscores.
    const char* name;
    // Degrees turned by a drag of one full screen fraction; both components are equal in every
    // case here.
    Vector2 sensetivity;
    Vector2 positiveMax;
    // When true, vertical pixels are divided by the screen width, so 1080 pixels count as 1; when
    // false they are divided by the height, so 960 count as 0.5.
    bool screenRatioFreedom;
    Vector2 pixels;
    Vector3 expected;  // the wanted angles after the drag, from (0, 0, 0)
};

class ViewportDragSteps : public ViewportDrag, public ::testing::WithParamInterface<DragCase> {};

TEST_P(ViewportDragSteps, TurnOrDropTheWholeStep) {
    // These options have to be set before StartAt, whose frame fixes the limits. Starting from
    // zero, the limits equal the maximums themselves.
    example->sensetivity = GetParam().sensetivity;
    example->positiveMaxAngles = GetParam().positiveMax;
    example->negativeMaxAngles = -GetParam().positiveMax;
    example->screenRatioFreedom = GetParam().screenRatioFreedom;
    StartAt({0, 0, 0});
    DragBy(GetParam().pixels);
    ExpectNear(example->CurrentAngle(), GetParam().expected);
}

// A step that reaches or passes a limit is dropped whole, not cut down to fit. At 90 degrees per
// width, 528 pixels give 528 / 1080 * 90 = 44 and are kept, while 540 give exactly 45 and leave
// the angle at 0. Dragging up lowers the pitch: 1080 pixels at 70 give -70, and 960 down by screen
// height give +35.
INSTANTIATE_TEST_SUITE_P(
    Drags, ViewportDragSteps,
    ::testing::Values(
        DragCase{"FullWidthYaw", {70, 70}, {90, 90}, true, {1080, 0}, {0, 70, 0}},
        DragCase{"FullWidthYawPastTheLimit", {70, 70}, {45, 45}, true, {1080, 0}, {0, 0, 0}},
        DragCase{"PitchUpBy1080PixelsAsWide", {70, 70}, {90, 90}, true, {0, 1080}, {-70, 0, 0}},
        DragCase{"PitchDownByScreenHeights", {70, 70}, {90, 90}, false, {0, -960}, {35, 0, 0}},
        DragCase{"YawOneDegreeShortOfTheLimit", {90, 90}, {45, 45}, false, {528, 0}, {0, 44, 0}},
        DragCase{"YawOntoTheLimitIsDropped", {90, 90}, {45, 45}, false, {540, 0}, {0, 0, 0}},
        DragCase{"YawOntoTheLowerLimitIsDropped", {90, 90}, {45, 45}, false, {-540, 0}, {0, 0, 0}},
        DragCase{"PitchOntoTheLimitIsDropped", {90, 90}, {45, 45}, false, {0, -960}, {0, 0, 0}}),
    [](const ::testing::TestParamInfo<DragCase>& paramInfo) { return paramInfo.param.name; });

TEST_F(ViewportDrag, TheGunEasesOntoTheWantedAngles) {
    example->positiveMaxAngles = {90, 90};
    StartAt({0, 0, 0});
    DragBy({540, 0});  // 35 degrees of yaw
    // CurrentAngle holds the wanted angles at once, but the gun's transform approaches them over
    // frames. 240 frames are 4 seconds, enough to come within a hundredth of a degree.
    Step(240);
    EXPECT_NEAR(gun->GetTransform().LocalEulerAngles().y, 35.f, 1e-2f);
}

}  // namespace
