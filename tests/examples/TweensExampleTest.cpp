// The tweens example: the eases order the squares early in their flight and all land exactly, the
// colour reaches its end, and the turning square starts again after each turn.

#include "content/uikit/UiPalette.h"
#include "engine/ui/Image.h"
#include "tests/examples/ExampleTest.h"

namespace {

class TweensExampleTest : public ExampleTest {
protected:
    TweensExampleTest() : ExampleTest(TweensExample) {}

    static float X(const char* square) {
        return Object(square).GetComponent<engine::RectTransform>()->AnchoredPosition().x;
    }
};

TEST_F(TweensExampleTest, EasesOrderTheSquaresEarlyAndEveryTweenLandsOnItsEnd) {
    Step(15);  // a quarter of the way
    EXPECT_GT(X("OutQuad"), X("Linear"));
    EXPECT_GT(X("Linear"), X("InOutCubic"));
    EXPECT_EQ(Text("Slides"), "Slides: moving");

    Step(46);
    for (const char* square : {"Linear", "OutQuad", "InOutCubic"}) {
        EXPECT_EQ(X(square), 250.f) << square;
    }
    EXPECT_EQ(Text("Slides"), "Slides: all landed");

    Step(30);
    const engine::Color tint = Object("Tinted").GetComponent<engine::Image>()->Color();
    EXPECT_EQ(tint.r, UiPalette::Gold.r);
    EXPECT_EQ(tint.b, UiPalette::Gold.b);
}

TEST_F(TweensExampleTest, TheSpinnerRestartsAfterEachTurn) {
    Step(31);
    EXPECT_EQ(Text("Turns"), "Turns: 1");
    Step(60);
    EXPECT_EQ(Text("Turns"), "Turns: 3");
    // Restarted from its start: mid-turn again, short of 90 degrees.
    Step(10);
    const float z = Object("Spinner").GetTransform().LocalEulerAngles().z;
    EXPECT_GT(z, 1.f);
    EXPECT_LT(z, 89.f);
}

}  // namespace
