/*
 * Checks the rules a slider keeps for its value: clamping and rounding, the reports of a change
 * and the fill that shows it. The fixture builds a slider on a canvas, with an image below it to
 * serve as fill and a log bound to its change event. The tests set values and then read the
 * slider, the log or the fill's rectangle. They step no frame of their own, so a setter's effects
 * must be there when it returns.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <stdexcept>
#include <vector>

#include "engine/ui/Slider.h"
#include "tests/engine/ui/UiFixture.h"

namespace engine {
namespace {

using ::testing::ElementsAre;

// Records every value a slider reports.
class ValueLog : public Component {
public:
    void OnValue(float value) { values.push_back(value); }
    std::vector<float> values;
};

class SliderValue : public testing::UiFixture {
protected:
    SliderValue() {
        RectTransform& area = MakeRect("Slider", MakeCanvas(), {});
        slider = &area.GetGameObject().AddComponent<Slider>();
        // Anchors at the parent's corners with no size delta stretch the fill over the whole
        // slider, so its size follows from its anchors.
        fill = &MakeImage("Fill", area, {{0, 0}, {1, 1}, {0, 0}, {0, 0}, {0, 0}});
        log = &area.GetGameObject().AddComponent<ValueLog>();
        slider->OnValueChanged() += Delegate<void(float)>::Bind<&ValueLog::OnValue>(log);
    }
    Slider* slider;
    Image* fill;
    ValueLog* log;
};

TEST_F(SliderValue, StaysInItsRange) {
    struct Case {
        float min, max;
        bool whole;
        float set, expected;
    };
    // Whole numbers round a half to the even neighbour: 42.5 gives 42 and 43.5 gives 44.
    const Case cases[] = {
        {0, 100, false, 42.5f, 42.5f}, {0, 100, false, 140, 100}, {0, 100, false, -3, 0},
        {0, 100, true, 42.5f, 42},     {0, 100, true, 43.5f, 44}, {0, 10, true, 9.7f, 10},
        {10, 0, false, 12, 10},  // a reversed range still clamps
    };
    for (const Case& c : cases) {
        // One slider serves all the rows, so each row sets the flag and both limits before the
        // value; a limit left by the row before would clamp it wrongly.
        slider->SetWholeNumbers(c.whole);
        slider->SetMinValue(c.min);
        slider->SetMaxValue(c.max);
        slider->SetValue(c.set);
        EXPECT_EQ(slider->Value(), c.expected) << c.set << " in " << c.min << ".." << c.max;
    }
    // NaN compares false with both limits, so clamping cannot place it.
    EXPECT_THROW(slider->SetValue(NAN), std::invalid_argument);
}

TEST_F(SliderValue, ReportsEachChangeOnce) {
    slider->SetMaxValue(100);
    slider->SetValue(30);
    slider->SetValue(30);   // equal: nothing to report
    slider->SetValue(250);  // clamped to 100
    // Leaves no entry, but 10 is now the value that the new maximum pulls down to 5. Half of 0..5
    // then gives the last entry, 2.5.
    slider->SetValueWithoutNotify(10);
    slider->SetMaxValue(5);  // the range moved under the value
    slider->SetNormalizedValue(0.5f);
    EXPECT_THAT(log->values, ElementsAre(30, 100, 5, 2.5f));
}

TEST_F(SliderValue, FillFollowsTheValue) {
    slider->SetMaxValue(100);
    slider->SetValue(25);
    // Attached after the value was set, so the fill must take up the current value at once: 25 of
    // 100 puts the right anchor at 0.25.
    slider->SetFillRect(fill->GetComponent<RectTransform>());
    const RectTransform& fillRect = *fill->GetComponent<RectTransform>();
    EXPECT_EQ(fillRect.AnchorMin(), Vector2(0, 0));
    EXPECT_EQ(fillRect.AnchorMax(), Vector2(0.25f, 1));
    EXPECT_EQ(fillRect.Size(), Vector2(25, 100));  // the slider is 100 x 100

    fill->SetType(ImageType::Filled);  // a filled image takes the value as its fill amount
    slider->SetValue(80);
    EXPECT_EQ(fill->FillAmount(), 0.8f);
    // The anchors are back at full width; left at a fraction, they would shrink the image a second
    // time on top of its fill amount.
    EXPECT_EQ(fillRect.AnchorMax(), Vector2(1, 1));
}

}  // namespace
}  // namespace engine
