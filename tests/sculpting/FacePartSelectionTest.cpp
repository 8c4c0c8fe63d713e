// Choosing the face part to sculpt: StartGame, zone presses, face lines and blinking.

#include <gtest/gtest.h>

#include "tests/sculpting/FaceFixture.h"
#include "tests/support/LogCapture.h"

namespace sculpting_testing {
namespace {

using Lines = std::vector<bool>;

class Selection : public FaceTest {
protected:
    void SetUp() override {
        FaceTest::SetUp();
        BuildAndInit(MakeLevel({}));
        Step();  // Starts
    }
};

TEST_F(Selection, FaceLinesFollowTheSelectionAfterTheFirstOne) {
    for (engine::GameObject* line : faceLines) {
        line->SetActive(true);
    }
    StartPlay();
    EXPECT_EQ(FaceLinesShown(), Lines(5, true));  // the first selection leaves them alone
    Tap(3);
    EXPECT_EQ(controller->CurrentIndexShape(), 3);
    EXPECT_EQ(FaceLinesShown(), (Lines{false, false, true, false, false}));
    Tap(7);
    EXPECT_EQ(FaceLinesShown(), (Lines{false, false, false, false, true}));
}

TEST_F(Selection, ZonePressBeforeStartGameSelectsAtOnceAndStartGameThenShowsLineZero) {
    controller->SetFaceLine(FaceLineRefs());
    Tap(5);
    EXPECT_EQ(controller->CurrentIndexShape(), 5);
    EXPECT_TRUE(controller->IsActive());
    controller->StartGame();
    EXPECT_EQ(controller->CurrentIndexShape(), 0);
    EXPECT_EQ(FaceLinesShown(), (Lines{true, false, false, false, false}));
}

TEST_F(Selection, SecondPartOfAPairHasNoLine) {
    StartPlay();
    controller->SetFaceLine(FaceLineRefs());
    Tap(1);
    EXPECT_EQ(FaceLinesShown(), (Lines{false, true, false, false, false}));
    // No zone carries part 4; a caller selecting it directly hides every line.
    zones[2]->SetIndex(4);
    Tap(4);
    EXPECT_EQ(FaceLinesShown(), Lines(5, false));
}

TEST_F(Selection, AFinishedPartIsNeverSelectedOrCountedAgain) {
    // The lips are tapped and finished while the character is still being laid down.
    controller->SetFaceLine(FaceLineRefs());
    Tap(0);
    Drag({-200.f, 200.f});  // onto the lips' target (0, 0); their height is inverted
    ASSERT_EQ(controller->CompletedBlendShapes(), 1);
    controller->StartGame();  // the staging's late selection of part 0
    Step(5);
    EXPECT_FALSE(controller->IsActive());
    EXPECT_EQ(controller->CompletedBlendShapes(), 1);
    Tap(7);
    EXPECT_EQ(controller->CurrentIndexShape(), 7);
    EXPECT_TRUE(controller->IsActive());
}

TEST_F(Selection, ReselectingAnUnfinishedPartResumesFromItsCurrentWeights) {
    SetPartWeights(7, 12.f, 34.f);
    StartPlay();
    Tap(7);
    EXPECT_FLOAT_EQ(controller->InputWidth(), 12.f);
    EXPECT_FLOAT_EQ(controller->InputHeight(), 34.f);
    Drag({10.f, 0.f});  // +5 width at 0.5 units per pixel
    Tap(0);
    Tap(7);
    EXPECT_FLOAT_EQ(controller->InputWidth(), 17.f);
    EXPECT_EQ(PartWeights(7), std::make_pair(17.f, 34.f));
}

TEST_F(Selection, EyesStopBlinkingAndOtherPartsRestartIt) {
    StartPlay();
    EXPECT_FALSE(animator->IsBlinkingStopped());
    Tap(1);
    EXPECT_TRUE(animator->IsBlinkingStopped());
    StepSeconds(6.f);  // past the blink delay: still no blink
    EXPECT_EQ(Weight(kBlink), 0.f);
    Tap(0);
    EXPECT_FALSE(animator->IsBlinkingStopped());
    StepSeconds(4.2f);  // the blink delay runs from the lips' selection
    EXPECT_GT(Weight(kBlink), 0.f);
}

TEST_F(Selection, SelectingTheLipsWhileBlinkingRunsKeepsTheCycle) {
    StartPlay();
    StepSeconds(3.f);
    Tap(0);             // 3 s into the 4 s delay
    StepSeconds(1.2f);  // the original timer fires; it was not restarted
    EXPECT_GT(Weight(kBlink), 0.f);
}

TEST_F(Selection, ZonesGivenAfterWakingReplaceTheOldOnes) {
    StartPlay();
    controller->SetInteractionZones({zones[4]});  // part 7 only
    Tap(3);
    EXPECT_EQ(controller->CurrentIndexShape(), 0);
    Tap(7);
    EXPECT_EQ(controller->CurrentIndexShape(), 7);
    controller->SetInteractionZones({zones[4]});  // the same zone again
    EXPECT_EQ(zones[4]->OnInteract().Count(), 1u);
    EXPECT_EQ(zones[2]->OnInteract().Count(), 0u);
}

TEST_F(Selection, ZoneOfAPartTheFaceLacksChangesNothing) {
    StartPlay();
    zones[4]->SetIndex(9);
    engine::testing::LogCapture log;
    Tap(9);  // the exception is caught by the frame loop and logged
    EXPECT_EQ(controller->CurrentIndexShape(), 0);
    EXPECT_TRUE(log.Contains(engine::LogType::Exception, "Face part 9"));
}

TEST_F(Selection, TooFewFaceLinesIsAnIndexErrorThatKeepsTheSelection) {
    StartPlay();
    controller->SetFaceLine({faceLines[0], faceLines[1]});
    engine::testing::LogCapture log;
    Tap(3);  // shows line 2, which is missing
    EXPECT_TRUE(log.Contains(engine::LogType::Exception, "2 face lines; part 3 shows line 2"));
    EXPECT_EQ(controller->CurrentIndexShape(), 0);
    Tap(1);
    EXPECT_EQ(controller->CurrentIndexShape(), 1);
}

}  // namespace
}  // namespace sculpting_testing
