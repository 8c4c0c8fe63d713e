// The throw arc's markers and carrier, and the screen-edge arrows, frame by frame.

#include "engine/core/Engine.h"
#include "engine/math/Quat.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "src/input/EnemyArrow.h"
#include "src/input/Trajectory.h"
#include "tests/input/InputFixture.h"
#include "tests/support/LogCapture.h"

namespace {

using engine::Vector2;
using engine::Vector3;
using input_testing::InputFixture;

// Builds the object each trajectory marker is made from. The MeshRenderer is needed because the
// tests read its Enabled flag to tell whether a marker shows.
engine::GameObject& Marker() {
    engine::GameObject& marker = engine::GameObject::Create("Marker");
    marker.AddComponent<engine::MeshRenderer>();
    return marker;
}

class TrajectoryTest : public InputFixture {
protected:
    // Sets the template, Width and Height before the first Step, so every test starts with the
    // markers already laid out. The ball is created but not handed over: a trip begins only when a
    // test sets MovingObject.
    TrajectoryTest() {
        engine::GameObject& object = engine::GameObject::Create("Trajectory");
        object.GetTransform().SetPosition({3, 4, 5});  // the arc stays in world z = 0 all the same
        trajectory = &object.AddComponent<Trajectory>();
        trajectory->TrajectoryObjectTemplate = engine::Template("Marker", Marker);
        trajectory->Width = 5.f;
        trajectory->Height = 2.f;
        carried = &engine::GameObject::Create("Ball");
        Step();
    }
    Vector3 Ball() const { return carried->GetTransform().Position(); }

    Trajectory* trajectory = nullptr;
    engine::GameObject* carried = nullptr;
};

// The heights follow Height * (1 - (x / Width)^2) with x from -5 to 5. Marker 1 stands at x = -4,
// so y = 2 * (1 - 0.64) = 0.72, and marker 5 at x = 0 reaches the full 2. The object's own x = 3
// and y = 4 do not shift the markers.
TEST_F(TrajectoryTest, ElevenMarkersOnTheParabola) {
    const float heights[] = {0, 0.72f, 1.28f, 1.68f, 1.92f, 2, 1.92f, 1.68f, 1.28f, 0.72f, 0};
    ASSERT_EQ(trajectory->Points().size(), 11u);
    for (int i = 0; i < 11; ++i) {
        const engine::Transform& point = *trajectory->Points()[i];
        EXPECT_NEAR(point.Position().x, static_cast<float>(i - 5), 1e-4f) << i;
        EXPECT_NEAR(point.Position().y, heights[i], 1e-4f) << i;
        EXPECT_NEAR(point.Position().z, 0.f, 1e-4f) << i;
        EXPECT_EQ(point.LocalScale(), Vector3(0.3f));
        EXPECT_TRUE(point.GetComponent<engine::MeshRenderer>()->Enabled());
    }
    // Hiding switches the renderers off on the next frame and leaves the markers in the list, so
    // Points()[5], the top of the arc, can still be read afterwards.
    trajectory->Visible = false;
    Step();
    EXPECT_FALSE(trajectory->Points()[5]->GetComponent<engine::MeshRenderer>()->Enabled());
}

TEST_F(TrajectoryTest, SlowsDownWithHeightAndEndsTheTripAtTheLastMarker) {
    // Only the object moves here, since the markers keep their world places. Marker 0 is at y = 0,
    // so its relative height is (0 - (-1)) / 2 = 0.5.
    trajectory->GetTransform().SetPosition({0, -1, 0});  // marker 0 is half the height above it
    trajectory->MovingObject = carried;
    Step();  // placed on marker 0, heading for it: on to marker 1
    ASSERT_EQ(trajectory->CurrentIndex(), 1);
    // Measured only after the placing frame, because the jump from the ball's old place onto
    // marker 0 would otherwise count as movement.
    const Vector3 start = Ball();
    Step();
    EXPECT_NEAR(glm::length(Ball() - start), 0.5f / 60.f, 1e-5f);  // Speed 1 at h = 0.5
    // A simulated minute at 60 frames per second, ample for the whole arc. At the end the
    // trajectory lets go of the ball and the index returns to -1, the value for no trip; the ball
    // stays at the last marker, x = 5.
    Step(60 * 60);
    EXPECT_FALSE(trajectory->MovingObject);
    EXPECT_EQ(trajectory->CurrentIndex(), -1);
    EXPECT_NEAR(Ball().x, 5.f, 0.05f);
}

// With Height 0 a height relative to the arc would divide by zero, so the ball must move at plain
// Speed and its position must stay finite.
TEST_F(TrajectoryTest, AZeroHeightArcIsFlatWithOneWarning) {
    trajectory->Height = 0.f;
    // Capturing starts before the first frame with zero height, so the count covers all 33 frames:
    // one warning in total, not one per frame.
    engine::testing::LogCapture log;
    trajectory->MovingObject = carried;
    Step(2);
    const Vector3 start = Ball();
    Step();
    EXPECT_NEAR(glm::length(Ball() - start), 1.f / 60.f, 1e-5f);  // at Speed
    Step(30);
    EXPECT_EQ(log.Count(engine::LogType::Warning), 1);
    EXPECT_TRUE(std::isfinite(Ball().x));
}

// The main camera at the origin looking along +z on a 1080 x 1920 screen; arrows on an
// overlay canvas.
class Arrows : public InputFixture {
protected:
    Arrows() {
        engine::GameObject& cameraObject = engine::GameObject::Create("Main Camera");
        cameraObject.SetTag("MainCamera");
        // The camera keeps its default pose, so world +x is to the right on screen and +y is up.
        // The tests' expected sides depend on this.
        camera = &cameraObject.AddComponent<engine::Camera>();
        engine::RectTransform& canvas = engine::RectTransform::CreateObject("Canvas");
        canvas.GetGameObject().AddComponent<engine::Canvas>();
        enemyArrow = &canvas.GetGameObject().AddComponent<EnemyArrow>();
        // The template has to carry an Arrow with its image set, because AddArrow looks for the
        // component and the tint goes to that image.
        enemyArrow->arrowTemplate = engine::Template("Arrow", []() -> engine::GameObject& {
            engine::RectTransform& rect = engine::RectTransform::CreateObject("Arrow");
            Arrow& made = rect.GetGameObject().AddComponent<Arrow>();
            made.image = &rect.GetGameObject().AddComponent<engine::Image>();
            return rect.GetGameObject();
        });
        player = &engine::GameObject::Create("Player").GetTransform();
        target = &engine::GameObject::Create("Target").GetTransform();
        // Player and target both start at the origin. After the Step below the arrow has been
        // through one frame and is hidden, the state each test begins from.
        enemyArrow->AddArrow(target, player, engine::Color::Red());
        arrow = enemyArrow->Arrows().at(0).Get();
        Step();
    }
    // A point `depth` in front of the camera at the screen pixel.
    Vector3 AtPixel(Vector2 pixel, float depth = 20.f) const {
        // The third component is the distance from the camera, not a world z to be projected, so a
        // test can name a pixel and get a world point that projects back onto it.
        return camera->ScreenToWorldPoint({pixel.x, pixel.y, depth});
    }
    bool Shown() const { return arrow->GetGameObject().ActiveSelf(); }

    engine::Camera* camera = nullptr;
    EnemyArrow* enemyArrow = nullptr;
    engine::Transform* player = nullptr;
    engine::Transform* target = nullptr;
    Arrow* arrow = nullptr;
};

TEST_F(Arrows, InitTintsAndHides) {
    EXPECT_FALSE(Shown());
    EXPECT_EQ(arrow->image->Color(), engine::Color::Red());
    EXPECT_EQ(arrow->Target(), target);
    EXPECT_EQ(arrow->Player(), player);
}

// A negative beyondRightEdge puts the target inside the screen: -300 means pixel x = 780.
struct EdgeCase {
    float beyondRightEdge;  // pixels
    bool shown;
};

class ArrowMargins : public Arrows, public ::testing::WithParamInterface<EdgeCase> {};

// Showing and placing use different margins. A target 10 pixels past the edge shows nothing and
// one 15 pixels past does, while a shown arrow is held 80 pixels inside, at 1080 - 80 = 1000,
// however far out the target is.
TEST_P(ArrowMargins, ShownOnlyBeyondTheShowMarginAndKeptInside) {
    target->SetPosition(AtPixel({1080.f + GetParam().beyondRightEdge, 960.f}));
    Step();
    EXPECT_EQ(Shown(), GetParam().shown);
    if (GetParam().shown) {
        EXPECT_NEAR(arrow->GetTransform().Position().x, 1000.f, 1e-3f);  // 80 inside the edge
        EXPECT_NEAR(arrow->GetTransform().Position().y, 960.f, 0.1f);
    }
}

INSTANTIATE_TEST_SUITE_P(Edges, ArrowMargins,
                         ::testing::Values(EdgeCase{5.f, false}, EdgeCase{10.f, false},
                                           EdgeCase{15.f, true}, EdgeCase{-300.f, false},
                                           EdgeCase{2000.f, true}));

struct BehindCase {
    Vector3 target;  // the camera sits at the origin looking along +z
    Vector2 placed;  // where the arrow must stand
};

class ArrowsBehindTheCamera : public Arrows, public ::testing::WithParamInterface<BehindCase> {};

// Behind the camera a point projects mirrored through the centre, here even onto the screen.
TEST_P(ArrowsBehindTheCamera, ShowOnTheSideTheTargetIsOn) {
    target->SetPosition(GetParam().target);
    Step();
    ASSERT_TRUE(Shown());
    EXPECT_NEAR(arrow->GetTransform().Position().x, GetParam().placed.x, 0.5f);
    EXPECT_NEAR(arrow->GetTransform().Position().y, GetParam().placed.y, 0.5f);
}

// A target at {5, 0, -20} is to the right, yet dividing by its negative depth would project it
// left of x = 540; the arrow must still stand at x = 1000. One straight behind has no side, so its
// arrow goes to the bottom centre, 80 pixels up.
INSTANTIATE_TEST_SUITE_P(Sides, ArrowsBehindTheCamera,
                         ::testing::Values(BehindCase{{0, 0, -20}, {540, 80}},
                                           BehindCase{{5, 0, -20}, {1000, 960}},
                                           BehindCase{{0, 5, -20}, {540, 1840}}));

// Player and target are 100 units apart, so the point judged is 40 units from the player towards
// the target: z = 10 + 40 = 50.
TEST_F(Arrows, AFarTargetIsJudgedByItsAnchorFortyUnitsOut) {
    player->SetPosition({0, 0, 10});
    target->SetPosition({0, 0, 110});  // the anchor at z = 50, mid-screen
    Step();
    EXPECT_FALSE(Shown());
}

// The arrow's picture points along its local +x. World x maps to screen x and world z to screen y,
// so a target at {60, 0, 60} turns it 45 degrees and both components become the square root of
// 0.5.
TEST_F(Arrows, PointsAlongTheGroundPlaneDirection) {
    target->SetPosition({60, 0, 60});  // 45 degrees between world x and z
    Step();
    ASSERT_TRUE(Shown());
    const Vector3 pointing = arrow->GetTransform().Rotation() * Vector3(1, 0, 0);
    EXPECT_NEAR(pointing.x, std::sqrt(0.5f), 1e-4f);
    EXPECT_NEAR(pointing.y, std::sqrt(0.5f), 1e-4f);
}

// With both at one point the direction has zero length and gives no angle, so the arrow turns back
// towards no rotation instead. One frame covers 10 / 60 of the way: 90 degrees becomes 75.
TEST_F(Arrows, ATargetOnThePlayerEasesBackToNoRotation) {
    player->SetPosition({50, 0, 20});  // off screen
    target->SetPosition({60, 0, 20});
    Step();
    ASSERT_TRUE(Shown());
    target->SetPosition({50, 0, 20});
    // Overwrites the rotation left by the previous frame, so the easing starts from a known 90
    // degrees.
    arrow->GetTransform().SetRotation(engine::Quat::AngleAxis(90.f, {0, 0, 1}));
    Step();
    EXPECT_NEAR(engine::Quat::Angle(arrow->GetTransform().Rotation(), engine::Quat::Identity()),
                90.f * (1.f - 10.f / 60.f), 1e-2f);
}

// Hiding is not final: the same arrow returns once its target is active again. After the target is
// destroyed the arrow stays in the list, only hidden, so the size is still 1.
TEST_F(Arrows, AGoneOrInactiveTargetHidesItsArrow) {
    target->SetPosition({500, 0, 20});
    Step();
    ASSERT_TRUE(Shown());
    target->GetGameObject().SetActive(false);
    Step();
    EXPECT_FALSE(Shown());
    target->GetGameObject().SetActive(true);
    Step();
    ASSERT_TRUE(Shown());
    engine::Object::Destroy(&target->GetGameObject());
    Step(2);
    EXPECT_FALSE(Shown());
    EXPECT_EQ(enemyArrow->Arrows().size(), 1u);
}

// A template object without the component is refused with an error. The list keeps just the arrow
// added by the fixture.
TEST_F(Arrows, ATemplateWithoutAnArrowIsReported) {
    engine::testing::LogCapture log;
    enemyArrow->arrowTemplate = engine::Template(
        "Plain", []() -> engine::GameObject& { return engine::GameObject::Create("Plain"); });
    enemyArrow->AddArrow(target, player, engine::Color::Blue());
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "has no Arrow component"));
    EXPECT_EQ(enemyArrow->Arrows().size(), 1u);
}

}  // namespace
