// The face animator: the blink cycle, the glances, the smile and sad reaction.

#include <gtest/gtest.h>

#include <cmath>

#include "tests/sculpting/FaceFixture.h"
#include "tests/support/LogCapture.h"

namespace sculpting_testing {
namespace {

class FaceAnimator : public FaceTest {
protected:
    void SetUp() override {
        FaceTest::SetUp();
        BuildFace();
    }
    // Steps until `frame` frames have run since the face was built.
    void StepTo(int frame) {
        while (engine::Time::FrameCount() < frame) {
            Step();
        }
    }
};

TEST_F(FaceAnimator, FindsItsShapesAtTheEndOfTheMesh) {
    Step();
    EXPECT_EQ(animator->SmileReactionBlendShapeIndex(), kSmile);
    EXPECT_EQ(animator->RightSideEyesMovingBlendShapeIndex(), kEyesRight);
    EXPECT_EQ(animator->LeftSideEyesMovingBlendShapeIndex(), kEyesLeft);
    EXPECT_EQ(animator->BlinkingBlendShapeIndex(), kBlink);
    EXPECT_EQ(animator->SadReactionBlendShapeIndex(), kSad);
}

TEST_F(FaceAnimator, RepeatedNameDrivesTheFirstShapeOfThatName) {
    FaceOptions options;
    options.mesh = MakeFaceMesh(kParts, {"Smile", "Part1W", "EyesLeft", "Blink", "Sad"});
    BuildFace(options);
    Step();
    EXPECT_EQ(animator->SmileReactionBlendShapeIndex(), kSmile);
    EXPECT_EQ(animator->RightSideEyesMovingBlendShapeIndex(), 2);
}

TEST_F(FaceAnimator, MeshWithFewerThanFiveShapesIsAnIndexError) {
    auto mesh = std::make_shared<engine::Mesh>("Tiny");
    mesh->SetVertices({{0, 0, 0}});
    const engine::Vector3 delta{1, 0, 0};
    mesh->AddBlendShape("Only", std::span(&delta, 1));
    FaceOptions options;
    options.mesh = mesh;
    BuildFace(options);
    engine::testing::LogCapture log;
    Step();
    EXPECT_TRUE(
        log.Contains(engine::LogType::Exception, "1 blend shapes; the face animator needs 5"));
}

// At 200 units per second and 60 frames per second the blink shape moves 10/3 per frame. The
// timer starts in frame 1 and fires in frame 241; the eyes close in frames 242-271, open in
// frames 273-302, and the next delay starts in frame 303.
struct BlinkPoint {
    int frame;
    float weight;
};

TEST_F(FaceAnimator, BlinkClosesOpensAndWaitsAgain) {
    const BlinkPoint points[] = {
        {240, 0.f}, {241, 0.f}, {244, 10.f}, {256, 50.f},  {271, 100.f}, {287, 50.f},
        {302, 0.f}, {400, 0.f}, {542, 0.f},  {547, 13.3f}, {574, 100.f},
    };
    for (const BlinkPoint& point : points) {
        StepTo(point.frame);
        EXPECT_NEAR(Weight(kBlink), point.weight, 0.11f) << "frame " << point.frame;
    }
}

TEST_F(FaceAnimator, StoppingInTheMiddleOfABlinkOpensTheEyesAndKeepsThemOpen) {
    StepTo(256);
    ASSERT_NEAR(Weight(kBlink), 50.f, 0.11f);
    animator->StopBlinking();
    StepTo(262);
    EXPECT_NEAR(Weight(kBlink), 30.f, 0.11f);  // opening at the same speed
    StepTo(272);
    EXPECT_EQ(Weight(kBlink), 0.f);
    StepTo(1200);  // 15 s: no blink while stopped
    EXPECT_EQ(Weight(kBlink), 0.f);
    EXPECT_TRUE(animator->IsBlinkingStopped());
    animator->StartBlinking();
    StepTo(1200 + 240 + 15);
    EXPECT_NEAR(Weight(kBlink), 50.f, 0.11f);
}

TEST_F(FaceAnimator, RestartingWhileTheEyesStillOpenLetsThemOpenFirst) {
    StepTo(256);
    animator->StopBlinking();  // an eye selected mid-blink
    StepTo(262);
    ASSERT_NEAR(Weight(kBlink), 30.f, 0.11f);
    animator->StartBlinking();  // another part selected a tenth of a second later
    StepTo(272);
    EXPECT_EQ(Weight(kBlink), 0.f);
    EXPECT_FALSE(animator->IsBlinkingStopped());
    StepTo(272 + 240 + 15);  // the next blink follows its delay from the open eyes
    EXPECT_GT(Weight(kBlink), 30.f);
}

TEST_F(FaceAnimator, GlancesGoToOneSideAtLeastHalfwayAndComeBack) {
    for (uint64_t seed : {1u, 2u, 3u, 4u, 5u}) {
        SCOPED_TRACE(seed);
        world.GetRandom().Seed(seed);
        BuildFace();
        const int64_t built = engine::Time::FrameCount();
        int glances = 0;
        float peak = 0.f;
        bool away = false;
        for (int frame = 0; frame < 60 * 20; ++frame) {
            Step();
            const float right = Weight(kEyesRight);
            const float left = Weight(kEyesLeft);
            EXPECT_FALSE(right > 0.1f && left > 0.1f) << "frame " << frame;
            const float side = std::max(right, left);
            if (side > 0.1f) {
                away = true;
                peak = std::max(peak, side);
            } else if (away) {
                away = false;
                ++glances;
                EXPECT_GE(peak, 50.f - 0.1f);
                EXPECT_LE(peak, 100.f);
                peak = 0.f;
            }
            if (engine::Time::FrameCount() - built < 240) {
                EXPECT_EQ(side, 0.f) << "no glance during the first delay";
            }
        }
        // A glance takes the delay, the move out, the pause and the move back: about 7 s.
        EXPECT_GE(glances, 2);
        EXPECT_LE(glances, 3);
    }
}

struct ReactionCase {
    const char* name;
    float match;
    float smile, sad;  // both start at 7
};

TEST_F(FaceAnimator, ReactionEasesATwelfthOfTheWayPerFrameOnOneSide) {
    const ReactionCase cases[] = {
        {"above 50 only the smile moves", 80.f, 2.5f, 7.f},
        {"below 50 only the sad shape moves", 20.f, 7.f, 2.5f},
        {"exactly 50 sets the smile to 0", 50.f, 0.f, 7.f},
    };
    for (const ReactionCase& c : cases) {
        SCOPED_TRACE(c.name);
        BuildFace();
        Step();
        face->SetBlendShapeWeight(kSmile, 7.f);
        face->SetBlendShapeWeight(kSad, 7.f);
        animator->ReactionOnWork(c.match);
        EXPECT_FLOAT_EQ(Weight(kSmile), c.smile);
        EXPECT_FLOAT_EQ(Weight(kSad), c.sad);
    }
}

TEST_F(FaceAnimator, MatchJumpingFromTwentyToEightyTurnsSadIntoASmileOverSeveralFrames) {
    Step();
    for (int frame = 0; frame < 60; ++frame) {
        animator->ReactionOnWork(20.f);
        Step();
    }
    EXPECT_NEAR(Weight(kSad), 30.f, 0.5f);
    const float sad = Weight(kSad);
    animator->ReactionOnWork(80.f);
    EXPECT_LT(Weight(kSad), sad);  // still sad, less so
    EXPECT_EQ(Weight(kSmile), 0.f);
    int frames = 1;
    while (Weight(kSmile) == 0.f) {
        Step();
        animator->ReactionOnWork(80.f);
        ++frames;
    }
    EXPECT_GT(frames, 5);
    EXPECT_LT(frames, 15);
    EXPECT_GT(Weight(kSad), 0.f);  // the sad shape keeps its last weight
}

TEST_F(FaceAnimator, DisabledFaceStopsItsCycles) {
    StepTo(256);
    character->SetActive(false);
    const float blink = Weight(kBlink);                         // mid-blink
    const float eyes = Weight(kEyesLeft) + Weight(kEyesRight);  // mid-glance
    Step(1200);
    EXPECT_EQ(Weight(kBlink), blink);
    EXPECT_EQ(Weight(kEyesLeft) + Weight(kEyesRight), eyes);
}

TEST_F(FaceAnimator, DestroyedFaceEndsItsStreamsWithoutTouchingTheAnimator) {
    StepTo(256);  // a blink is closing
    engine::Object::Destroy(character.Get());
    Step(600);  // ASan catches an end action run on the released animator
    EXPECT_FALSE(character);
}

}  // namespace
}  // namespace sculpting_testing
