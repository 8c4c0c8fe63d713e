// A level ends once: whatever requests the win a second time, the end sequence, the final
// camera event, the light step and the end of the level each happen once.

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

#include "src/framework/PrefsValue.h"
#include "tests/sculpting/FaceFixture.h"

namespace sculpting_testing {
namespace {

// Plays a level to its end by several routes and checks that a second request for the win adds
// nothing. Each table case gets a character wired to the level manager, runs a lambda that presses
// Done or finishes the last part, then steps past the half-second win delay and calls EndGame
// twice. Results are read from the end log, the light, the win shape and the preview renders. The
// using lines make protected fixture members public, because the lambdas reach them through a
// LevelEnd reference.
class LevelEnd : public FaceTest {
public:
    using FaceTest::controller;
    using FaceTest::Step;
    using FaceTest::StepSeconds;

    void SetUp() override {
        FaceTest::SetUp();
        // Must come before BuildAndInit: the character gets its level-end delegate only if
        // levelManager is already set.
        AddLevelFlow();
        BuildAndInit(MakeLevel({}));
        Step();
        StartPlay();
    }
    void PressDone() { EventManager::OnClickDoneButton().Invoke(); }
    // Finishes every part but the lips, and selects the lips.
    void FinishAllButTheLips() {
        // Weights are set near the target (0, 0) before the tap, because selecting a part resumes
        // from its current weights. These four taps account for seven of the eight completed
        // parts, the lips for the last.
        for (int part : {7, 5, 3, 1}) {
            SetPartWeights(part, 5.f, 5.f);
            Tap(part);
        }
        Tap(0);
    }
    // Drags the selected lips onto their target (0, 0); their height is inverted.
    void FinishTheLips() { Drag({-200.f, 200.f}); }
};

struct SecondRequest {
    const char* name;
    std::function<void(LevelEnd&)> play;
};

// GoogleTest finds this through argument-dependent lookup and prints the case name in failure
// messages instead of the struct's bytes.
void PrintTo(const SecondRequest& request, std::ostream* out) {
    *out << request.name;
}

class SecondWinRequest : public LevelEnd, public ::testing::WithParamInterface<SecondRequest> {};

TEST_P(SecondWinRequest, IsIgnored) {
    GetParam().play(*this);
    StepSeconds(3.f);
    EXPECT_EQ(ends.finalMoveCam, 1);
    EXPECT_EQ(light->CurrentState(), 1);
    EXPECT_EQ(Weight(BlendShapeController::WinBlendShapeIndex), 100.f);
    controller->EndGame();  // what the staging does after the camera move
    controller->EndGame();
    Step(3);
    EXPECT_EQ(ends.endGame.size(), 1u);
    EXPECT_EQ(PreviewRenders(1), 1);
}

INSTANTIATE_TEST_SUITE_P(
    LevelEndsOnce, SecondWinRequest,
    ::testing::Values(SecondRequest{"DoneTwiceAtOnce",
                                    [](LevelEnd& level) {
                                        level.PressDone();
                                        level.PressDone();
                                    }},
                      SecondRequest{"DoneAgainWhileWaiting",
                                    [](LevelEnd& level) {
                                        level.PressDone();
                                        level.StepSeconds(0.3f);
                                        level.PressDone();
                                    }},
                      SecondRequest{"LastPartFinishedWithinHalfASecondOfDone",
                                    [](LevelEnd& level) {
                                        level.FinishAllButTheLips();
                                        level.PressDone();
                                        level.Step(10);
                                        // Ten frames have passed since Done and the drag takes
                                        // three more, so the last part finishes at about frame 13
                                        // of the 30-frame delay.
                                        level.FinishTheLips();
                                        EXPECT_EQ(level.controller->CompletedBlendShapes(), 8);
                                    }},
                      SecondRequest{"LastPartThenDone",
                                    [](LevelEnd& level) {
                                        level.FinishAllButTheLips();
                                        level.FinishTheLips();
                                        level.Step(10);
                                        level.PressDone();
                                    }},
                      SecondRequest{"DoneAfterTheWin",
                                    [](LevelEnd& level) {
                                        level.PressDone();
                                        level.StepSeconds(1.f);
                                        level.PressDone();
                                    }}),
    [](const ::testing::TestParamInfo<SecondRequest>& paramInfo) { return paramInfo.param.name; });

TEST_F(LevelEnd, ARequestCancelledByDisablingLeavesTheNextOneFreeToWin) {
    PressDone();
    Step(10);
    character->SetActive(false);  // the 0.5 s timer ends with the controller's object
    Step();
    character->SetActive(true);
    StepSeconds(1.f);
    // The second stepped after re-enabling is longer than the whole delay, so a timer that resumed
    // would have fired by now.
    EXPECT_EQ(ends.finalMoveCam, 0);
    PressDone();
    StepSeconds(1.f);
    EXPECT_EQ(ends.finalMoveCam, 1);
    EXPECT_EQ(Weight(BlendShapeController::WinBlendShapeIndex), 100.f);
}

TEST_F(LevelEnd, CountersAdvanceOnce) {
    PressDone();
    StepSeconds(1.f);
    controller->EndGame();
    controller->EndGame();
    Step(5);
    // The default is 0, so reading 1 proves that a value was stored, and stored by one advance
    // only.
    EXPECT_EQ(PrefsValue<int>("Level", 0).Value(), 1);
    EXPECT_EQ(PrefsValue<int>("CurrentLevel", 0).Value(), 1);
}

}  // namespace
}  // namespace sculpting_testing
