// The swipe example: each of the eight directions moves the marker one cell that way; the
// grid's edge stops it; a drag shorter than the minimum length is no swipe.

#include "tests/examples/ExampleTest.h"

namespace {

class SwipeExampleTest : public ExampleTest {
protected:
    SwipeExampleTest() : ExampleTest(SwipeExample) {}

    void Swipe(engine::Vector2 by) { Drag(kFrom, kFrom + by, 3); }
    static engine::Vector2 Marker() {
        return Object("Marker").GetComponent<engine::RectTransform>()->AnchoredPosition();
    }

    static constexpr engine::Vector2 kFrom{360.f, 640.f};
};

TEST_F(SwipeExampleTest, EachDirectionMovesTheMarkerOneCell) {
    struct Case {
        engine::Vector2 by;
        const char* name;
        engine::Vector2 marker;  // in cells from the centre, after this swipe
    };
    const Case cases[] = {
        {{200.f, 0.f}, "right", {1, 0}},       {{0.f, 200.f}, "up", {1, 1}},
        {{-200.f, 0.f}, "left", {0, 1}},       {{0.f, -200.f}, "down", {0, 0}},
        {{150.f, 150.f}, "up-right", {1, 1}},  {{-150.f, -150.f}, "down-left", {0, 0}},
        {{-150.f, 150.f}, "up-left", {-1, 1}}, {{150.f, -150.f}, "down-right", {0, 0}},
    };
    for (const Case& c : cases) {
        Swipe(c.by);
        EXPECT_EQ(Text("Last"), std::string("Swipe: ") + c.name);
        EXPECT_EQ(Marker(), c.marker * 120.f) << c.name;
    }
}

TEST_F(SwipeExampleTest, TheEdgeStopsTheMarkerAndAShortDragIsNoSwipe) {
    for (int i = 0; i < 4; ++i) {
        Swipe({200.f, 0.f});
    }
    EXPECT_EQ(Marker(), engine::Vector2(240.f, 0.f));
    Swipe({-10.f, 0.f});  // 10 pixels at 160 dpi: under half a centimetre
    EXPECT_EQ(Marker(), engine::Vector2(240.f, 0.f));
}

}  // namespace
