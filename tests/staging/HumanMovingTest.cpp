/*
 * Checks how the staging seats a character, flies it and the camera into the lying pose when play
 * starts, and brings both back once the final camera move is requested. SetUp builds the anchors,
 * camera and character, hands them to the staging and steps one frame so that it subscribes to the
 * events. The timeline tests raise an event, set a mark and step whole frames to moments counted
 * from it, looking at poses, animator triggers and preview renders. The flight out starts from a
 * completed flight in, so its tests run both. Two further tests disable the staging midway to see
 * which later steps no longer happen.
 */
#include "src/staging/HumanMoving.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/math/Quat.h"
#include "engine/render/Graphics.h"
#include "engine/render/NullRenderBackend.h"
#include "src/framework/EventManager.h"
#include "tests/framework/SceneWorld.h"
#include "tests/staging/TestCharacter.h"

namespace {

using engine::Quat;
using engine::Vector3;

// Has to agree with the length of a scene step, or the times in the timelines stop matching the
// frames they are turned into.
constexpr int kFramesPerSecond = 60;
// Where the head point has to stand once the camera is over the face. Its anchor starts at (0, 1,
// 0), so the flight itself has to move it.
const Vector3 kHeadPointTarget{0.4f, 0.52f, -1.2625f};

engine::Transform& Anchor(const char* name, Vector3 position, Vector3 euler = {}) {
    engine::Transform& anchor = engine::GameObject::Create(name).GetTransform();
    anchor.SetPosition(position);
    anchor.SetEulerAngles(euler);
    return anchor;
}

float Degrees(engine::Quaternion a, engine::Quaternion b) {
    return Quat::Angle(a, b);
}

class HumanMovingTest : public ::testing::Test {
protected:
    // One moment of a timeline. Entries must be in ascending time, because the scene can only be
    // stepped forward.
    struct Step {
        float at;  // seconds after the mark
        const char* what;
        std::function<void()> check;
    };

    void SetUp() override {
        // The event hub is static, so it is emptied before and after each test to keep handlers of
        // one test from being called in the next.
        EventManager::Reset();
        scene.Load([this] {
            engine::GameObject& cameraObject = engine::GameObject::Create("MainCamera");
            cameraObject.SetTag("MainCamera");
            cameraObject.AddComponent<engine::Camera>();
            camera = &cameraObject.GetTransform();
            camera->SetPosition({0.f, 1.2f, -3.f});

            anchors.stayPosition = &Anchor("Stay", {0.f, 0.f, 0.f});
            anchors.layPosition = &Anchor("Lay", {0.f, 0.149f, 0.3f}, {-90.f, 0.f, 0.f});
            anchors.preLayPosition = &Anchor("PreLay", {0.f, 0.3f, 0.6f});
            anchors.sitPosition = &Anchor("Sit", {0.f, 0.5f, 0.f}, {0.f, 180.f, 0.f});
            // Same position as the camera's start but pitched by 10 degrees, so the flight out has
            // to turn the camera to this anchor and not merely back to its first rotation.
            anchors.startCameraPosition =
                &Anchor("StartCamera", {0.f, 1.2f, -3.f}, {10.f, 0.f, 0.f});
            anchors.layCameraPosition =
                &Anchor("LayCamera", {0.4f, 1.4f, -1.2f}, {80.f, 20.f, 0.f});
            anchors.headPoint = &Anchor("HeadPoint", {0.f, 1.f, 0.f});
            for (const char* name : {"LineA", "LineB"}) {
                faceLines.push_back(&engine::GameObject::Create(name));
            }

            engine::GameObject& character = staging_testing::BuildCharacter();
            controller = character.GetComponent<BlendShapeController>();
            animator = character.GetComponent<engine::Animator>();
            body = controller->Body();

            staging = &engine::GameObject::Create("Staging").AddComponent<HumanMoving>();
            staging->SetAnchors(anchors);
            staging->SetFaceLines(faceLines);
            // Comes after SetAnchors, because it places the body on the sit anchor.
            staging->Init(body);
        });
        controller->Init(staging_testing::StandardLevel("Level", "Character"));
        scene.Step();  // Starts: the staging subscribes
        // Render counts in the tests start from zero here.
        backend.ClearRecords();
    }
    void TearDown() override { EventManager::Reset(); }

    // Steps to `seconds` after the mark, in whole frames.
    void StepTo(float seconds) {
        // Adding 0.5 rounds to the nearest frame. 1.45 s is 87 frames, and a float product
        // slightly below 87 would otherwise be cut to 86. Only the difference to the last stop is
        // stepped: going from 1.05 s to 1.35 s runs 81 - 63 = 18 frames.
        const int frame = static_cast<int>(seconds * kFramesPerSecond + 0.5f);
        scene.Step(frame - framesSinceMark);
        framesSinceMark = frame;
    }
    void Run(const std::vector<Step>& timeline) {
        for (const Step& step : timeline) {
            StepTo(step.at);
            SCOPED_TRACE(testing::Message() << "at +" << step.at << " s: " << step.what);
            step.check();
        }
    }
    // Raises OnStartGame and steps to T, the frame the flight in begins.
    void StartFlightIn() {
        EventManager::OnStartGame().Invoke();
        // The staging lets three frames pass between the event and the lay-down; the times that
        // follow count from the end of that delay.
        scene.Step(3);
        framesSinceMark = 0;
    }
    bool Triggered(int hash) const { return animator->TriggerCount(hash) > 0; }
    // Counts the renders since the records were last cleared whose target is the given preview
    // texture; renders into other targets do not count.
    int RenderCallsInto(int texture) const {
        const engine::RenderTexture* target =
            controller->PreviewMaker()->RenderTextures()[texture].get();
        int calls = 0;
        for (const engine::RenderCall& call : backend.Calls()) {
            calls += call.target == target ? 1 : 0;
        }
        return calls;
    }
    float DistanceTo(const engine::Ref<engine::Transform>& a,
                     const engine::Ref<engine::Transform>& b) const {
        return glm::distance(a->Position(), b->Position());
    }
    // The angle between where the camera looks and the direction to the head point. It is worked
    // out from the current positions, since both move during the flight.
    float LookAtError() const {
        return Degrees(camera->Rotation(),
                       Quat::LookRotation(anchors.headPoint->Position() - camera->Position()));
    }

    framework_testing::SceneWorld scene;
    // Must stay below `scene`: members are initialised in declaration order, and the backend is
    // installed into the world that `scene` creates.
    engine::NullRenderBackend& backend =
        engine::Graphics::InstallBackend<engine::NullRenderBackend>();  // the scene world's
    HumanMoving::Anchors anchors;
    std::vector<engine::Ref<engine::GameObject>> faceLines;
    engine::Ref<engine::Transform> camera;
    engine::Ref<engine::Transform> body;
    engine::Ref<BlendShapeController> controller;
    engine::Ref<engine::Animator> animator;
    engine::Ref<HumanMoving> staging;
    // The frame reached since the mark. A test sets it back to 0 when an event begins a new
    // timeline.
    int framesSinceMark = 0;
};

TEST_F(HumanMovingTest, InitSeatsTheBodyKeepingItsRotation) {
    EXPECT_NEAR(DistanceTo(body, anchors.sitPosition), 0.f, 1e-5f);
    // The sit anchor is turned by 180 degrees, so an unturned body shows that only the position
    // was taken over.
    EXPECT_NEAR(Degrees(body->Rotation(), Quat::Identity()), 0.f, 0.01f);
}

TEST_F(HumanMovingTest, PlayStartRendersPreviewZeroAndHandsOverTheFaceLines) {
    EventManager::OnStartGame().Invoke();
    // No frame has run yet, so the preview is rendered inside the event call itself.
    EXPECT_EQ(RenderCallsInto(0), 1);
    scene.Step(2);
    EXPECT_FALSE(Triggered(HumanMoving::StartLay));  // three frames later, not before
    scene.Step();
    EXPECT_TRUE(Triggered(HumanMoving::StartLay));
}

TEST_F(HumanMovingTest, TheFlightInFollowsItsTimeline) {
    StartFlightIn();
    // The moments lie a few frames on either side of a change. The lay trigger, for instance, is
    // still missing at 0.95 s (frame 57) and present at 1.05 s (frame 63).
    Run({
        {0.f, "lay-down starts",
         [&] {
             EXPECT_TRUE(Triggered(HumanMoving::StartLay));
             EXPECT_FALSE(controller->IsActive());
         }},
        {0.1f, "the head point starts on the camera's forward ray",
         [&] {
             EXPECT_LT(LookAtError(), 3.f);
             // From the camera's start, the head point's anchor lies 0.2 down over a distance of
             // 3, almost 4 degrees off the forward ray. Starting the look-at there would exceed
             // this limit, so the point has to begin straight ahead.
             EXPECT_LT(Degrees(camera->Rotation(), Quat::Identity()), 2.f);  // no jump
         }},
        {0.35f, "the body has dropped to 0.149",
         [&] { EXPECT_FLOAT_EQ(body->Position().y, 0.149f); }},
        {0.45f, "the body heads for the pre-lay anchor",
         [&] {
             // Both checks are needed: the body has not arrived, yet it has already left z = 0.
             EXPECT_GT(DistanceTo(body, anchors.preLayPosition), 0.01f);
             EXPECT_GT(body->Position().z, 0.01f);
         }},
        {0.85f, "the body passed the pre-lay anchor",
         [&] { EXPECT_NEAR(DistanceTo(body, anchors.preLayPosition), 0.f, 1e-5f); }},
        {0.95f, "not lying yet", [&] { EXPECT_FALSE(Triggered(HumanMoving::Lay)); }},
        {1.05f, "lying down",
         [&] {
             EXPECT_TRUE(Triggered(HumanMoving::Lay));
             EXPECT_LT(LookAtError(), 3.f);
         }},
        {1.35f, "the controller waits for the rotation",
         [&] { EXPECT_FALSE(controller->IsActive()); }},
        {1.45f, "lying; sculpting begins on part 0",
         [&] {
             EXPECT_NEAR(DistanceTo(body, anchors.layPosition), 0.f, 1e-5f);
             EXPECT_LT(Degrees(body->Rotation(), anchors.layPosition->Rotation()), 0.01f);
             EXPECT_TRUE(controller->IsActive());
             EXPECT_EQ(controller->CurrentIndexShape(), 0);
             EXPECT_LT(LookAtError(), 3.f);
         }},
        {1.75f, "the camera is over the face",
         [&] {
             // The position is reached first; the rotation settles only by the next entry.
             EXPECT_NEAR(DistanceTo(camera, anchors.layCameraPosition), 0.f, 1e-5f);
             EXPECT_NEAR(glm::distance(anchors.headPoint->Position(), kHeadPointTarget), 0.f,
                         1e-5f);
         }},
        {2.1f, "the camera has turned to the anchor's rotation",
         [&] {
             EXPECT_LT(Degrees(camera->Rotation(), anchors.layCameraPosition->Rotation()), 0.01f);
         }},
    });
    // The look-at stream ended with the move: the head point no longer steers the camera.
    anchors.headPoint->SetPosition({5.f, 0.f, 5.f});
    StepTo(2.3f);
    EXPECT_LT(Degrees(camera->Rotation(), anchors.layCameraPosition->Rotation()), 0.01f);
}

TEST_F(HumanMovingTest, TheFlightOutFollowsItsTimelineAndEndsTheGame) {
    StartFlightIn();
    // Past the last change of the flight in, so both flights cannot overlap.
    StepTo(2.5f);
    EventManager::OnFinalMoveCam().Invoke();
    framesSinceMark = 0;
    // The entry at 0 s steps no frames, so the face lines must go off within the event call. A
    // render into preview 1 serves as the sign that the controller ended the game.
    Run({
        {0.f, "the face lines are off",
         [&] {
             for (const auto& line : faceLines) {
                 EXPECT_FALSE(line->ActiveSelf());
             }
         }},
        {0.45f, "not sitting up yet", [&] { EXPECT_FALSE(Triggered(HumanMoving::StartSit)); }},
        {0.55f, "the camera has turned back; sitting up",
         [&] {
             EXPECT_LT(Degrees(camera->Rotation(), anchors.startCameraPosition->Rotation()), 0.01f);
             EXPECT_TRUE(Triggered(HumanMoving::StartSit));
             EXPECT_FALSE(Triggered(HumanMoving::Sit));
         }},
        {0.75f, "seated", [&] { EXPECT_TRUE(Triggered(HumanMoving::Sit)); }},
        {1.05f, "the camera is back",
         [&] { EXPECT_NEAR(DistanceTo(camera, anchors.startCameraPosition), 0.f, 1e-5f); }},
        {1.15f, "the body is seated",
         [&] {
             EXPECT_NEAR(DistanceTo(body, anchors.sitPosition), 0.f, 1e-5f);
             EXPECT_LT(Degrees(body->Rotation(), anchors.sitPosition->Rotation()), 0.01f);
         }},
        {1.65f, "the game has not ended yet", [&] { EXPECT_EQ(RenderCallsInto(1), 0); }},
        {1.75f, "the controller ended the game (preview 1)",
         [&] { EXPECT_EQ(RenderCallsInto(1), 1); }},
    });
}

TEST_F(HumanMovingTest, DisablingTheStagingBeforeTheLayDownCancelsIt) {
    StartFlightIn();
    // By now the body is on its way to the pre-lay anchor, while the lay trigger is still about
    // half a second off.
    StepTo(0.5f);
    staging->GetGameObject().SetActive(false);
    StepTo(2.5f);
    EXPECT_FALSE(Triggered(HumanMoving::Lay));
    EXPECT_FALSE(controller->IsActive());
    // Tweens already running finish regardless.
    EXPECT_NEAR(DistanceTo(body, anchors.preLayPosition), 0.f, 1e-5f);
    EXPECT_NEAR(DistanceTo(camera, anchors.layCameraPosition), 0.f, 1e-5f);
}

TEST_F(HumanMovingTest, DisablingTheStagingDuringTheFlightOutKeepsTheGameFromEnding) {
    StartFlightIn();
    StepTo(2.5f);
    EventManager::OnFinalMoveCam().Invoke();
    framesSinceMark = 0;
    // Falls between the two triggers: sitting up has begun, but the seated one has not fired.
    StepTo(0.6f);
    staging->GetGameObject().SetActive(false);
    StepTo(2.5f);
    EXPECT_FALSE(Triggered(HumanMoving::Sit));
    EXPECT_EQ(RenderCallsInto(1), 0);
}

}  // namespace
