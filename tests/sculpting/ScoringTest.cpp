// Scoring a face part, finishing it, easing it onto its target, and the end of the level.

#include <gtest/gtest.h>

#include "src/framework/PrefsValue.h"
#include "tests/sculpting/FaceFixture.h"
#include "tests/support/LogCapture.h"

namespace sculpting_testing {
namespace {

using Targets = std::vector<std::pair<float, float>>;

// Keeps each slider event in arrival order, so a test can check how many a frame raised as well as
// their values.
struct SliderLog {
    std::vector<std::pair<float, engine::Color>> calls;
};

// Plays a level far enough for parts to be selected, and records what the slider is told. The
// tests set a part's weights directly and then tap its zone, so the score follows from the numbers
// they chose.
class Scoring : public FaceTest {
protected:
    SliderLog slider;

    // The level flow is added before the face is built, and one frame runs before play starts. The
    // handler keeps a pointer to the fixture's own log, so the event must not be raised once the
    // fixture is gone.
    void Begin(const LevelSO& level) {
        AddLevelFlow();
        BuildAndInit(level);
        Step();
        EventManager::OnSliderValueChange().Add([log = &slider](float match, engine::Color color) {
            log->calls.emplace_back(match, color);
        });
        StartPlay();
    }
    // Selects `part` at a shape matching its target (0, 0) by 95 and presses nothing else.
    void Finish(int part) {
        // Both axes miss by 5, so the match is 100 - (5 + 5) / 2 = 95, enough for the tap to
        // finish the part.
        SetPartWeights(part, 5.f, 5.f);
        Tap(part);
    }
    // Searches by the zone's own index, because a position in `zones` is not a part number: one
    // zone can serve a pair of parts. An index without a zone throws, as there is nothing to
    // return a reference to.
    BlendInteraction& ZoneOf(int part) {
        for (BlendInteraction* zone : zones) {
            if (zone->Index() == part) {
                return *zone;
            }
        }
        throw std::logic_error("no zone");
    }
};

// The match is 100 minus the mean distance of the two axes. For {70, 20, 100, 0} the distances are
// 30 and 20, their mean is 25 and the match 75; for {55.5, 0, 50, 100} they are 5.5 and 100, which
// gives 47.25.
struct MatchCase {
    float width, height, targetWidth, targetHeight, match;
};

TEST_F(Scoring, CalculatePrecentAveragesTheDistanceOfBothAxes) {
    const MatchCase cases[] = {
        {0, 0, 0, 0, 100},    {100, 0, 0, 0, 50},        {100, 100, 0, 0, 0},
        {70, 20, 100, 0, 75}, {100, 100, 100, 100, 100}, {55.5f, 0, 50, 100, 47.25f},
    };
    BuildFace();
    controller->SetFaceLine(FaceLineRefs());
    for (const MatchCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << ", " << c.height);
        // Every part gets the same target, and the one controller is initialised again for each
        // case.
        controller->Init(MakeLevel(Targets(8, {c.targetWidth, c.targetHeight}), /*standart=*/true));
        SetPartWeights(0, c.width, c.height);
        controller->StartGame();
        EXPECT_FLOAT_EQ(controller->CalculatePrecent(0), c.match);
    }
    // Parts run from 0 to 7, so 8 is the first index past the end.
    EXPECT_THROW(controller->CalculatePrecent(8), std::out_of_range);
}

struct FinishCase {
    int part;
    float width, height;  // against the target (0, 0)
    bool finishes;
};

// The limit is inclusive and applies to the mean: one axis may miss by 20 as long as the other is
// exact.
TEST_F(Scoring, PartFinishesAtNinetyAndNotBelow) {
    const FinishCase cases[] = {
        {7, 10.f, 10.f, true},   // exactly 90
        {5, 20.f, 0.f, true},    // exactly 90, a pair
        {3, 10.f, 11.f, false},  // 89.5
    };
    Begin(MakeLevel({}));
    // The cases share one face, so each needs a part from a different zone; finishing one also
    // completes its twin.
    for (const FinishCase& c : cases) {
        SetPartWeights(c.part, c.width, c.height);
        Tap(c.part);
        EXPECT_EQ(controller->CurrentBlendShapes()[c.part].IsTransformingCompleted(), c.finishes)
            << c.part;
    }
}

TEST_F(Scoring, FinishingFrameRaisesTheMatchThenHundredInGreen) {
    Begin(MakeLevel({}));
    SetPartWeights(7, 10.f, 0.f);  // match 95
    world.GetInput().PointerDown(ZonePoint(7));
    // Clearing after the press leaves only the events of the finishing frame in the log.
    slider.calls.clear();
    Step();
    ASSERT_EQ(slider.calls.size(), 2u);
    EXPECT_FLOAT_EQ(slider.calls[0].first, 95.f);
    // The gradient is read at match / 100, so 95 becomes 0.95.
    EXPECT_EQ(slider.calls[0].second, controller->OutlineColor().Evaluate(0.95f));
    EXPECT_EQ(slider.calls[1], std::make_pair(100.f, engine::Color::Green()));
}

TEST_F(Scoring, FinishingAPairCompletesBothAndSwitchesItsZoneOff) {
    Begin(MakeLevel({}));
    Finish(1);
    // The counter counts parts, not zones, so a pair adds two.
    EXPECT_EQ(controller->CompletedBlendShapes(), 2);
    EXPECT_TRUE(controller->CurrentBlendShapes()[1].IsTransformingCompleted());
    EXPECT_TRUE(controller->CurrentBlendShapes()[2].IsTransformingCompleted());
    EXPECT_FALSE(ZoneOf(1).GetComponent<engine::BoxCollider>()->Enabled());
    // The finished part cannot be selected again.
    Tap(0);
    // Part 0 was tapped first to move the selection away; otherwise the index would still be 1 and
    // a refused tap would look like an accepted one.
    Tap(1);
    EXPECT_EQ(controller->CurrentIndexShape(), 0);
}

TEST_F(Scoring, DoneImageShowsForTwoSecondsFromTheFirstCall) {
    Begin(MakeLevel({}));
    engine::GameObject& image = ZoneOf(7).Image()->GetGameObject();
    Finish(7);
    EXPECT_TRUE(image.ActiveSelf());
    StepSeconds(1.f);
    ZoneOf(7).ShowImageOnTime();  // a second routine
    // 1.95 s after the finish the image is still on, and at 2.05 s it is off. Had the second call
    // restarted the wait, the image would have stayed until about 3 s.
    StepSeconds(0.95f);
    EXPECT_TRUE(image.ActiveSelf());
    StepSeconds(0.1f);
    EXPECT_FALSE(image.ActiveSelf());  // the first routine's end
}

// BringingToPerfection: 15 units per second towards the first part's targets, exactly.
struct EasingCase {
    int part;
    std::pair<float, float> target;
    std::pair<float, float> start;
    int frames;  // 0.25 units per frame
    std::pair<float, float> after;
};

TEST_F(Scoring, FinishedPartEasesExactlyOntoItsTarget) {
    const EasingCase cases[] = {
        {7, {0, 0}, {10, 5}, 20, {5, 0}},          {7, {0, 0}, {10, 5}, 40, {0, 0}},
        {7, {100, 0}, {95, 4.9f}, 60, {100, 0}},   {3, {100, 100}, {90, 95}, 20, {95, 100}},
        {3, {100, 100}, {90, 95}, 60, {100, 100}},  // the twin ends at the head's targets
    };
    for (const EasingCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "part " << c.part << ", " << c.frames << " frames");
        Targets targets(8, {0.f, 0.f});
        // Only the chosen part gets the target. The twin's own entry stays (0, 0), so part 4
        // ending at (100, 100) shows that it follows part 3's target.
        targets[static_cast<size_t>(c.part)] = c.target;
        FaceOptions options;
        BuildAndInit(MakeLevel(targets), options);
        Step();
        StartPlay();
        SetPartWeights(c.part, c.start.first, c.start.second);
        world.GetInput().PointerDown(ZonePoint(c.part));
        Step();  // finished in this frame; the easing steps from the next
        world.GetInput().PointerUp(ZonePoint(c.part));
        Step(c.frames);
        EXPECT_EQ(PartWeights(c.part), c.after);
        if (c.part == 3) {
            EXPECT_EQ(PartWeights(4), c.after);
        }
        // Easing changes the face's weights but leaves the input values where the player had them.
        EXPECT_EQ(controller->InputWidth(), c.start.first);  // the working values stay
    }
}

TEST_F(Scoring, FifthSelectionFinishesTheFaceAndRequestsTheWinOnItsOwn) {
    Begin(MakeLevel({}));
    // Part 7 is single and 5, 3 and 1 bring their twins along, so seven parts are complete here
    // and part 0 is the last.
    for (int part : {7, 5, 3, 1}) {
        Finish(part);
    }
    EXPECT_EQ(Weight(BlendShapeController::WinBlendShapeIndex), 0.f);
    // The last part is finished by hand rather than through Finish, so that the log can be cleared
    // just before the deciding frame.
    SetPartWeights(0, 5.f, 5.f);
    world.GetInput().PointerDown(ZonePoint(0));
    slider.calls.clear();
    Step();
    EXPECT_EQ(controller->CompletedBlendShapes(), 8);
    EXPECT_EQ(slider.calls.size(), 1u);  // no green hundred after the last part
    StepSeconds(0.5f);
    EXPECT_EQ(Weight(BlendShapeController::WinBlendShapeIndex), 100.f);
}

TEST_F(Scoring, WinSequenceRunsHalfASecondAfterDoneThenMovesTheCameraNextFrame) {
    Begin(MakeLevel({}));
    EventManager::OnClickDoneButton().Invoke();
    StepSeconds(0.5f);
    EXPECT_EQ(Weight(BlendShapeController::WinBlendShapeIndex), 100.f);
    EXPECT_EQ(ends.finalMoveCam, 0);
    EXPECT_TRUE(controller->IsActive());  // the drag still runs in this frame
    Step();
    EXPECT_EQ(ends.finalMoveCam, 1);
    EXPECT_FALSE(controller->IsActive());
    for (BlendInteraction* zone : zones) {
        EXPECT_FALSE(zone->GetGameObject().ActiveSelf());
    }
    // The light has reached its state 1 by 1.6 s after the camera move.
    StepSeconds(1.6f);
    EXPECT_EQ(light->CurrentState(), 1);
}

TEST_F(Scoring, EndGameScoresUnfinishedPartsByTheirWeightsAndFinishedOnesAtHundred) {
    Begin(MakeLevel({}));
    Finish(7);  // 100, though the easing has just begun
    for (int part = 0; part < 7; ++part) {
        // Even parts get (0, 40), a mean miss of 20 and a score of 80; odd ones get (20, 40), a
        // miss of 30 and a score of 70. With part 7 at 100 the sum is 630, and the average 78.75.
        SetPartWeights(part, 20.f * static_cast<float>(part % 2), 40.f);
    }
    // Parts 0..6 score 80, 70, 80, 70, 80, 70, 80.
    controller->EndGame();
    ASSERT_EQ(ends.endGame.size(), 1u);
    EXPECT_TRUE(ends.endGame[0].win);
    EXPECT_FLOAT_EQ(ends.endGame[0].percent, (80.f * 4 + 70.f * 3 + 100.f) / 8.f);
    EXPECT_EQ(PreviewRenders(1), 1);
    Step(3);
    // The fallback is 0, so reading 1 proves that the level was stored.
    EXPECT_EQ(PrefsValue<int>("Level", 0).Value(), 1);
}

// The level end is what the level flow wired: without one the result is logged as lost, and
// one whose level manager is gone reaches nobody.
TEST_F(Scoring, EndGameWithoutALiveLevelEndReportsNoResult) {
    // Subscribes directly, so a result sent without the level flow would still be seen.
    EventManager::OnEndGame().Subscribe(
        [log = &ends](EndGameStatus status) { log->endGame.push_back(status); });
    BuildAndInit(MakeLevel({}));
    Step();
    {
        engine::testing::LogCapture log;
        controller->EndGame();
        EXPECT_TRUE(log.Contains(engine::LogType::Error, "no level end"));
    }
    EXPECT_TRUE(ends.endGame.empty());

    AddLevelFlow();
    BuildAndInit(MakeLevel({}));
    engine::Object::Destroy(&levelManager->GetGameObject());
    // The frame lets the destruction take effect before the game ends.
    Step();
    controller->EndGame();
    EXPECT_TRUE(ends.endGame.empty());
}

TEST_F(Scoring, DisablingTheFaceBeforeTheWinStartsCancelsIt) {
    Begin(MakeLevel({}));
    EventManager::OnClickDoneButton().Invoke();
    // Ten frames are about 0.17 s, well inside the half-second wait before the win expression.
    Step(10);
    controller->GetGameObject().SetActive(false);
    StepSeconds(1.f);
    EXPECT_EQ(Weight(BlendShapeController::WinBlendShapeIndex), 0.f);
    EXPECT_EQ(ends.finalMoveCam, 0);
}

TEST_F(Scoring, DestroyingTheFaceAfterTheWinExpressionSkipsTheCameraMoveSafely) {
    Begin(MakeLevel({}));
    EventManager::OnClickDoneButton().Invoke();
    StepSeconds(0.5f);
    // Pins the moment: the expression is set, but the camera move is due only in the next frame,
    // so the face is destroyed between the two.
    ASSERT_EQ(Weight(BlendShapeController::WinBlendShapeIndex), 100.f);
    engine::Object::Destroy(&controller->GetGameObject());
    Step(3);
    EXPECT_EQ(ends.finalMoveCam, 0);
    EventManager::OnClickDoneButton().Invoke();  // the hub no longer reaches the face
    // 40 frames are about 0.67 s, longer than the wait a live face would need.
    Step(40);
    EXPECT_EQ(ends.finalMoveCam, 0);
}

}  // namespace
}  // namespace sculpting_testing
