// Sculpting by drag: pointer sampling, drag to weights with sensitivity and inversion,
// clamping, pairs, and what every active frame tells the slider and the listeners.

#include <gtest/gtest.h>

#include "tests/sculpting/FaceFixture.h"

namespace sculpting_testing {
namespace {

struct SliderLog {
    std::vector<std::pair<float, engine::Color>> calls;
};

// This class name hides the inherited pointer helper, so the tests must call that one as
// FaceTest::Drag.
class Drag : public FaceTest {
protected:
    SliderLog slider;

    void SetUp() override {
        FaceTest::SetUp();
        BuildAndInit(MakeLevel({}));  // every target (0, 0)
        Step();
        // Added after FaceTest::SetUp, which resets EventManager. The listener points into this
        // fixture, and TearDown resets the events again before the log is destroyed.
        EventManager::OnSliderValueChange().Add([log = &slider](float match, engine::Color color) {
            log->calls.emplace_back(match, color);
        });
        StartPlay();
    }
    // Weights go in before the tap, because selecting a part takes its working width and height
    // from the face's current weights.
    void SelectAt(int part, float width, float height) {
        SetPartWeights(part, width, height);
        Tap(part);
    }
};

TEST_F(Drag, InputDeltaIsTheMovementSinceThePreviousFrameWhileHeld) {
    engine::Input& pointer = world.GetInput();
    pointer.PointerDown({100, 100});
    Step();
    EXPECT_EQ(input->DeltaClick(), glm::vec2(0, 0));  // the press frame
    pointer.PointerMove({110, 95});
    Step();
    EXPECT_EQ(input->DeltaClick(), glm::vec2(10, -5));
    Step();
    EXPECT_EQ(input->DeltaClick(), glm::vec2(0, 0));  // held still
    pointer.PointerMove({130, 95});
    // Moving and releasing within one step drops the last 20 pixels: the pointer is no longer held
    // when the frame samples it.
    pointer.PointerUp({130, 95});
    Step();
    EXPECT_EQ(input->DeltaClick(), glm::vec2(0, 0));  // released in this very frame
}

struct DragCase {
    int part;
    glm::vec2 pixels;  // per frame, for two frames
    float width, height;
};

TEST_F(Drag, MovesTheSelectedPartBySensitivityAndInversion) {
    // Each case starts at 50 and drags for two frames at 0.5 units per pixel, so 10 pixels per
    // frame shift a weight by 10 * 0.5 * 2 = 10; an inverted axis flips the sign.
    const DragCase cases[] = {
        {7, {10, 10}, 60, 60},  // no inversion: right widens, up heightens
        {0, {10, 10}, 60, 40},  // the lips' height is inverted
        {5, {10, 10}, 40, 60},  // the ear's width is inverted
        {3, {-10, 4}, 40, 54},  // a pair head: the twin follows
        {1, {0, -20}, 50, 30},
    };
    for (const DragCase& c : cases) {
        SCOPED_TRACE(c.part);
        SelectAt(c.part, 50.f, 50.f);
        FaceTest::Drag(c.pixels, 2);
        EXPECT_EQ(PartWeights(c.part), std::make_pair(c.width, c.height));
        if (c.part == 1 || c.part == 3 || c.part == 5) {
            EXPECT_EQ(PartWeights(c.part + 1), PartWeights(c.part));
        }
    }
}

TEST_F(Drag, WorkingValuesClampAndMovingBackStartsFromTheLimit) {
    SelectAt(7, 50.f, 50.f);
    // 400 pixels would take the width from 50 to 250, so it stops at 100. Dragging 20 back then
    // gives 90; a kept overshoot would still show 100.
    FaceTest::Drag({400, -400});
    EXPECT_EQ(PartWeights(7), std::make_pair(100.f, 0.f));
    EXPECT_EQ(controller->InputWidth(), 100.f);
    FaceTest::Drag({-20, 20});
    EXPECT_EQ(PartWeights(7), std::make_pair(90.f, 10.f));
}

TEST_F(Drag, EveryActiveFrameRaisesTheSliderWithTheGradientColour) {
    // Against the target (0, 0) the match is 100 - (40 + 60) / 2 = 50, halfway along the gradient.
    SelectAt(7, 40.f, 60.f);  // match 50
    slider.calls.clear();
    Step(3);
    ASSERT_EQ(slider.calls.size(), 3u);
    for (const auto& [match, color] : slider.calls) {
        EXPECT_FLOAT_EQ(match, 50.f);
        EXPECT_EQ(color, engine::Color::Lerp(engine::Color::Red(), engine::Color::Green(), 0.5f));
    }
    EXPECT_EQ(PartWeights(7), std::make_pair(40.f, 60.f));  // rewritten, unchanged
}

TEST_F(Drag, ListenersHearEveryWeightWrittenForAPair) {
    std::vector<std::pair<int, float>> heard;
    controller->OnBlendShapeChange().Add(
        [log = &heard](int index, float weight) { log->emplace_back(index, weight); });
    SelectAt(3, 30.f, 40.f);
    // Selecting has already raised events; only the next frame's are compared, shapes 2p and 2p+1
    // of part 3, then those of its twin.
    heard.clear();
    Step();
    EXPECT_EQ(heard, (std::vector<std::pair<int, float>>{{6, 30}, {7, 40}, {8, 30}, {9, 40}}));
}

TEST_F(Drag, PressOnAnotherZoneSelectsItWithoutMovingThePrevious) {
    SelectAt(7, 50.f, 50.f);
    world.GetInput().PointerDown({600, 100});
    Step();
    world.GetInput().PointerMove({620, 100});
    Step();
    world.GetInput().PointerUp({620, 100});
    Step();
    EXPECT_EQ(PartWeights(7), std::make_pair(60.f, 50.f));
    SetPartWeights(5, 50.f, 50.f);
    // The pointer jumps here from (620, 100), but a press frame has a zero delta, so neither part
    // moves.
    world.GetInput().PointerDown(ZonePoint(5));
    Step();
    world.GetInput().PointerUp(ZonePoint(5));
    Step();
    EXPECT_EQ(controller->CurrentIndexShape(), 5);
    EXPECT_EQ(PartWeights(7), std::make_pair(60.f, 50.f));
    EXPECT_EQ(PartWeights(5), std::make_pair(50.f, 50.f));
}

TEST_F(Drag, StartShapeThatAlreadyMatchesFinishesInTheFirstActiveFrame) {
    SetPartWeights(7, 5.f, 10.f);  // match 92.5
    world.GetInput().PointerDown(ZonePoint(7));
    // One step covers the press, the selection and the finish: the mean distance from (0, 0) is
    // 7.5, and no drag is needed.
    Step();
    EXPECT_TRUE(controller->CurrentBlendShapes()[7].IsTransformingCompleted());
    EXPECT_FALSE(controller->IsActive());
}

}  // namespace
}  // namespace sculpting_testing
