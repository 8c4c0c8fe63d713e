// Touch drag of objects through the engine's input: TouchController with TouchObject (routed
// by the scene's PointerColliderEvents) and the polling MovingThingController.

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/debugdraw/DebugDraw.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PointerColliderEvents.h"
#include "engine/render/Camera.h"
#include "src/input/MovingThingController.h"
#include "src/input/TouchController.h"
#include "src/input/TouchObject.h"
#include "tests/input/InputFixture.h"
#include "tests/support/LogCapture.h"

namespace {

using engine::Vector2;
using engine::Vector3;
using input_testing::InputFixture;

constexpr int kAreaLayer = 8;
constexpr int kZoneLayer = 9;
constexpr int kObjectLayer = 10;

engine::BoxCollider& Box(const std::string& name, Vector3 at, Vector3 size, int layer) {
    engine::GameObject& object = engine::GameObject::Create(name);
    object.GetTransform().SetPosition(at);
    object.SetLayer(layer);
    engine::BoxCollider& box = object.AddComponent<engine::BoxCollider>();
    box.SetSize(size);
    return box;
}

void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.z, expected.z, 1e-3f);
}

// The main camera at the origin looking along +z; the touch area a wide box at z = 30; the
// touch zone a wide slab whose front face is at z = 3; the draggable object a small box at
// (0, 0, 2), straight ahead, in front of the zone.
class TouchDrag : public InputFixture {
protected:
    TouchDrag() {
        engine::GameObject& cameraObject = engine::GameObject::Create("Main Camera");
        cameraObject.SetTag("MainCamera");
        camera = &cameraObject.AddComponent<engine::Camera>();
        cameraObject.AddComponent<engine::PointerColliderEvents>().SetEventMask(1 << kAreaLayer);
        controller = &Box("Area", {0, 0, 30}, {500, 500, 1}, kAreaLayer)
                          .GetGameObject()
                          .AddComponent<TouchController>();
        controllerHandle = controller;
        controller->_layerTouchZone = 1 << kZoneLayer;
        controller->_layerTouchObject = 1 << kObjectLayer;
        controller->SetAllowed(true);
        Box("Zone", {0, 0, 3.5f}, {500, 500, 1}, kZoneLayer);
        touchObject = &Box("Object", {0, 0, 2}, {0.5f, 0.5f, 0.5f}, kObjectLayer)
                           .GetGameObject()
                           .AddComponent<TouchObject>();
        touchObject->_movedVector = {1, 1, 1};
        touchObject->_speedMoved = 10.f;  // a step of 0.1 s lands on the target
        controller->TapEvent += engine::Delegate<void()>([this] { ++taps; });
        controller->DragEvent += engine::Delegate<void()>([this] { ++drags; });
        controller->ReleaseEvent += engine::Delegate<void()>([this] { ++releases; });
        Step();
    }
    // The world goes after this fixture: a controller still holding an object at its end
    // must not count into a fixture that is gone.
    ~TouchDrag() override {
        if (TouchController* live = controllerHandle.Get()) {
            live->ReleaseEvent.Clear();
        }
    }

    Vector2 Pixel(Vector3 point) const { return Vector2(camera->WorldToScreenPoint(point)); }
    Vector3 ObjectPosition() const { return touchObject->GetTransform().LocalPosition(); }
    // Press over the object, then hold the pointer at the pixel of `zonePoint` for one frame
    // of `dt` seconds: the first drag step.
    void PickAndDragOnce(Vector3 zonePoint, float dt = 0.1f) {
        Press(Pixel({0, 0, 2}));
        Input().PointerMove(Pixel(zonePoint));
        world.Step(dt);
    }

    engine::Camera* camera = nullptr;
    TouchController* controller = nullptr;
    engine::Ref<TouchController> controllerHandle;
    TouchObject* touchObject = nullptr;
    int taps = 0;
    int drags = 0;
    int releases = 0;
};

TEST_F(TouchDrag, PressPicksDragMovesReleaseDrops) {
    Press(Pixel({0, 0, 2}));
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(controller->CurrentObject(), touchObject);
    ASSERT_FALSE(engine::DebugDraw::Lines().empty());  // the pick ray, origin to hit
    ExpectNear(engine::DebugDraw::Lines().back().end, {0, 0, 1.75f});

    MoveTo(Pixel({1, 2, 3}));
    MoveTo(Pixel({1, 2, 3}));
    EXPECT_EQ(drags, 2);
    EXPECT_NE(ObjectPosition(), Vector3(0, 0, 2));
    Release(Pixel({1, 2, 3}));
    EXPECT_EQ(releases, 1);
    EXPECT_EQ(controller->CurrentObject(), nullptr);
    const Vector3 dropped = ObjectPosition();
    MoveTo(Pixel({-1, -1, 3}));
    EXPECT_EQ(ObjectPosition(), dropped);
    EXPECT_EQ(drags, 2);
}

TEST_F(TouchDrag, NotAllowedPicksNothingAndRaisesNothing) {
    controller->SetAllowed(false);
    Press(Pixel({0, 0, 2}));
    MoveTo(Pixel({1, 2, 3}));
    Release(Pixel({1, 2, 3}));
    EXPECT_EQ(controller->CurrentObject(), nullptr);
    EXPECT_EQ(taps + drags + releases, 0);
    EXPECT_EQ(ObjectPosition(), Vector3(0, 0, 2));
}

struct AxisCase {
    ChoosenVector order;
    Vector3 moved;
    Vector3 expected;  // for the projected point (1, 2, 3) from (0, 0, 2), jumping onto it
};

class TouchDragAxes : public TouchDrag, public ::testing::WithParamInterface<AxisCase> {};

TEST_P(TouchDragAxes, ReorderThenLock) {
    touchObject->_chooseVector = GetParam().order;
    touchObject->_movedVector = GetParam().moved;
    PickAndDragOnce({1, 2, 3});
    ExpectNear(touchObject->PointVector, {1, 2, 3});
    ExpectNear(ObjectPosition(), GetParam().expected);
    EXPECT_EQ(drags, 1);  // also when nothing may move
}

INSTANTIATE_TEST_SUITE_P(Orders, TouchDragAxes,
                         ::testing::Values(AxisCase{ChoosenVector::XYZ, {1, 1, 1}, {1, 2, 3}},
                                           AxisCase{ChoosenVector::XZY, {1, 1, 1}, {1, 3, 2}},
                                           AxisCase{ChoosenVector::YXZ, {1, 1, 1}, {2, 1, 3}},
                                           AxisCase{ChoosenVector::YZX, {1, 1, 1}, {2, 3, 1}},
                                           AxisCase{ChoosenVector::ZYX, {1, 1, 1}, {3, 2, 1}},
                                           AxisCase{ChoosenVector::ZXY, {1, 1, 1}, {3, 1, 2}},
                                           AxisCase{ChoosenVector::XYZ, {1, 0, 0}, {1, 0, 2}},
                                           AxisCase{ChoosenVector::XYZ, {0, 0, 0}, {0, 0, 2}},
                                           AxisCase{ChoosenVector::XYZ, {1, 0.5f, 1}, {1, 0, 3}}));

struct FollowCase {
    float speed;
    float dt;
    float fraction;  // of the way to the target after one step
};

class TouchDragFollow : public TouchDrag, public ::testing::WithParamInterface<FollowCase> {};

TEST_P(TouchDragFollow, CoversSpeedTimesFrameTimeAtMostAll) {
    touchObject->_speedMoved = GetParam().speed;
    PickAndDragOnce({1, 2, 3}, GetParam().dt);
    const Vector3 start{0, 0, 2};
    ExpectNear(ObjectPosition(), start + (Vector3(1, 2, 3) - start) * GetParam().fraction);
}

INSTANTIATE_TEST_SUITE_P(Steps, TouchDragFollow,
                         ::testing::Values(FollowCase{10.f, 0.02f, 0.2f},
                                           FollowCase{10.f, 0.1f, 1.f},
                                           FollowCase{10.f, 0.25f, 1.f},
                                           FollowCase{-1.f, 0.02f, 0.f}));

TEST_F(TouchDrag, PressOverEmptySpaceKeepsTheObjectPickedEarlier) {
    Press(Pixel({0, 0, 2}));
    controller->SetAllowed(false);
    Release(Pixel({0, 0, 2}));  // ignored: the object stays picked
    controller->SetAllowed(true);
    Press(Pixel({3, 3, 30}));  // the area, with no object on the way
    EXPECT_EQ(taps, 2);
    EXPECT_EQ(controller->CurrentObject(), touchObject);
    Input().PointerMove(Pixel({1, 2, 3}));
    world.Step(0.1f);
    ExpectNear(ObjectPosition(), {1, 2, 3});
}

// In every axis order: the point a miss stands for is the object's own position, which a
// reordering must not turn into a move.
class TouchDragMiss : public TouchDrag, public ::testing::WithParamInterface<ChoosenVector> {};

TEST_P(TouchDragMiss, ARayThatMissesTheZoneLeavesTheObjectInPlace) {
    touchObject->_chooseVector = GetParam();
    Press(Pixel({0, 0, 2}));
    engine::GameObject::Find("Zone")->SetActive(false);
    Input().PointerMove(Pixel({1, 2, 3}));
    world.Step(0.1f);
    ExpectNear(ObjectPosition(), {0, 0, 2});
    ExpectNear(touchObject->PointVector, {0, 0, 2});
    EXPECT_EQ(drags, 1);
}

INSTANTIATE_TEST_SUITE_P(Orders, TouchDragMiss,
                         ::testing::Values(ChoosenVector::XYZ, ChoosenVector::XZY,
                                           ChoosenVector::YXZ, ChoosenVector::YZX,
                                           ChoosenVector::ZYX, ChoosenVector::ZXY));

TEST_F(TouchDrag, LogsProjectedPointsWhenAsked) {
    controller->_lookPointVector = true;
    engine::testing::LogCapture log;
    PickAndDragOnce({1, 2, 3});
    EXPECT_TRUE(log.Contains(engine::LogType::Log, "Vector point:("));
}

TEST_F(TouchDrag, ADestroyedControllerReleasesItsObjectAndNothingDragsIt) {
    Press(Pixel({0, 0, 2}));
    engine::Object::Destroy(&controller->GetGameObject());
    MoveTo(Pixel({1, 2, 3}));
    EXPECT_EQ(releases, 1);
    EXPECT_FALSE(TouchController::Instance());
    MoveTo(Pixel({1, 2, 3}));
    Release(Pixel({1, 2, 3}));
    EXPECT_EQ(releases, 1);
    EXPECT_EQ(drags, 0);
    ExpectNear(ObjectPosition(), {0, 0, 2});
}

// The thing controller on the main camera: things on layer 11, the moving plane on layer 12,
// a slab whose front face is at z = 10.
class MovingThings : public InputFixture {
protected:
    static constexpr int kThings = 11;
    static constexpr int kPlane = 12;

    MovingThings() {
        engine::GameObject& cameraObject = engine::GameObject::Create("Main Camera");
        cameraObject.SetTag("MainCamera");
        camera = &cameraObject.AddComponent<engine::Camera>();
        controller = &cameraObject.AddComponent<MovingThingController>();
        controller->thingsLayer = 1 << kThings;
        controller->movingPlaneLayer = 1 << kPlane;
        controller->OnTakeThing += engine::Delegate<void(engine::GameObject*)>(
            [this](engine::GameObject* object) { taken.push_back(object); });
        controller->OnDropThing += engine::Delegate<void(engine::GameObject*)>(
            [this](engine::GameObject* object) { dropped.push_back(object); });
        plane = &Box("Plane", {0, 0, 10.5f}, {500, 500, 1}, kPlane).GetGameObject();
        thing = &Box("Thing", {0, 0, 5}, {1, 1, 1}, kThings).GetGameObject();
        Step();
    }
    Vector2 Pixel(Vector3 point) const { return Vector2(camera->WorldToScreenPoint(point)); }

    engine::Camera* camera = nullptr;
    MovingThingController* controller = nullptr;
    engine::GameObject* plane = nullptr;
    engine::GameObject* thing = nullptr;
    std::vector<engine::GameObject*> taken;
    std::vector<engine::GameObject*> dropped;
};

TEST_F(MovingThings, PickedInThePressFrameMovedFromTheNextDroppedOnce) {
    Press(Pixel({0, 0, 5}));
    EXPECT_EQ(taken, std::vector<engine::GameObject*>{thing});
    ExpectNear(thing->GetTransform().Position(), {0, 0, 5});  // not onto the plane yet
    MoveTo(Pixel({2, 1, 10}));
    ExpectNear(thing->GetTransform().Position(), {2, 1, 10});
    Release(Pixel({2, 1, 10}));
    EXPECT_EQ(dropped, std::vector<engine::GameObject*>{thing});
    EXPECT_EQ(controller->CurrentThing(), nullptr);
}

TEST_F(MovingThings, MissingThePlaneMovesTheThingToTheOrigin) {
    Press(Pixel({0, 0, 5}));
    plane->SetActive(false);
    Step();
    ExpectNear(thing->GetTransform().Position(), {0, 0, 0});
}

TEST_F(MovingThings, APressBesideEveryThingTakesNothing) {
    Press(Pixel({3, 3, 5}));
    Step();
    EXPECT_TRUE(taken.empty());
    EXPECT_EQ(controller->CurrentThing(), nullptr);
}

}  // namespace
