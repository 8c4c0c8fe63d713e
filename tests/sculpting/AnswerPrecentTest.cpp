// The win screen's match label.

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/ui/TextLabel.h"
#include "src/sculpting/AnswerPrecent.h"

namespace {

struct PrecentCase {
    float value;
    const char* text;
};

TEST(AnswerPrecent, ShowsTheClampedMatchRoundedHalfToEven) {
    // Halves go to the even neighbour, so 92.5 gives 92 but 93.5 gives 94 and 99.5 gives 100; -5
    // and 250 show the clamp to 0 and 100.
    const PrecentCase cases[] = {
        {87.f, "Match 87%"},  {87.25f, "Match 87%"}, {92.5f, "Match 92%"},
        {93.5f, "Match 94%"}, {99.5f, "Match 100%"}, {100.f, "Match 100%"},
        {-5.f, "Match 0%"},   {250.f, "Match 100%"}, {0.49f, "Match 0%"},
    };
    engine::World world;
    engine::GameObject& screen = engine::GameObject::Create("Win");
    auto& label = screen.AddComponent<engine::TextLabel>();
    auto& answer = screen.AddComponent<AnswerPrecent>();
    answer.SetText(&label);
    for (const PrecentCase& c : cases) {
        // One component serves all the cases, so each call has to replace the previous text.
        answer.SetPrecent(c.value);
        EXPECT_EQ(label.Text(), c.text) << c.value;
    }
}

}  // namespace
