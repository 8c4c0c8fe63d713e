/*
 * Checks how a canvas turns screen pixels into its own units and how the scaler picks the factor
 * between them. The scaler derives the factor from the screen size, a reference resolution and a
 * width-or-height match, and the canvas applies it to its size, to point conversion and to the
 * rects below it. Invalid settings and a missing RectTransform are covered too.
 */
#include <cmath>
#include <stdexcept>

#include "engine/ui/CanvasScaler.h"
#include "tests/engine/ui/UiFixture.h"
#include "tests/support/LogCapture.h"

namespace engine {
namespace {

using testing::Layout;
using testing::Near;

class CanvasScaling : public testing::UiFixture {};

// The factor is (width ratio)^(1 - match) * (height ratio)^match. For 1600 x 600 against 800 x 600
// the ratios are 2 and 1, so a match of 0.5 gives sqrt(2), where a plain average would give 1.5.
TEST_F(CanvasScaling, ScaleFactorBlendsWidthAndHeightInLogSpace) {
    struct Case {
        Vector2 screen;
        Vector2 reference;
        float match;
        float expected;
    };
    const Case cases[] = {
        {{1600, 1200}, {800, 600}, 0.f, 2.f},  // same aspect: any match
        {{1600, 1200}, {800, 600}, 1.f, 2.f},
        {{800, 1200}, {800, 600}, 0.f, 1.f},  // width decides
        {{800, 1200}, {800, 600}, 1.f, 2.f},  // height decides
        {{1600, 600}, {800, 600}, 0.5f, std::sqrt(2.f)},
        {{540, 960}, {1080, 1920}, 0.3f, 0.5f},
    };
    CanvasScaler& scaler = MakeCanvas().GetGameObject().AddComponent<CanvasScaler>();
    for (const Case& c : cases) {
        scaler.SetReferenceResolution(c.reference);
        scaler.SetMatchWidthOrHeight(c.match);
        EXPECT_FLOAT_EQ(scaler.ScaleFactorFor(c.screen), c.expected)
            << c.screen.x << "x" << c.screen.y << " match " << c.match;
    }
}

TEST_F(CanvasScaling, CanvasMeasuresTheScreenInReferenceUnits) {
    Canvas& canvas = MakeCanvas();
    CanvasScaler& scaler = canvas.GetGameObject().AddComponent<CanvasScaler>();
    scaler.SetReferenceResolution({400, 400});
    scaler.SetMatchWidthOrHeight(1.f);  // 600 px high over 400 units: 1.5 px per unit
    RectTransform& topRight =
        MakeRect("TopRight", canvas, {{1, 1}, {1, 1}, {1, 1}, {100, 100}, {0, 0}});

    EXPECT_FLOAT_EQ(canvas.ScaleFactor(), 1.5f);
    // The height is always 400 units here, while the width follows the aspect: 800 / 1.5 is about
    // 533.3.
    EXPECT_TRUE(Near(canvas.GetComponent<RectTransform>()->Size(), {800.f / 1.5f, 400.f}));
    EXPECT_TRUE(Near(canvas.ScreenToCanvas({300, 600}), {200, 400}));
    EXPECT_TRUE(Near(canvas.CanvasToScreen({200, 400}), {300, 600}));
    // 100 units are 150 px, so the rect starts at 800 - 150 = 650 and 600 - 150 = 450.
    EXPECT_TRUE(Near(topRight.ScreenRect(), Rect{650, 450, 150, 150}));

    world.GetInput().SetScreen(1200, 1200, 0.f);
    Step();
    // 1200 px over 400 units is 3, so the same 100 units now take 300 px.
    EXPECT_FLOAT_EQ(canvas.ScaleFactor(), 3.f);
    EXPECT_TRUE(Near(topRight.ScreenRect(), Rect{900, 900, 300, 300}));
}

// Uses a bare world instead of the fixture, since the screen size must still be unset. A factor
// computed from 0 x 0 would collapse the layout.
TEST(CanvasBeforeTheScreenIsKnown, LaysOutAtTheReferenceResolution) {
    World world;  // no SetScreen yet: the input reports 0 x 0
    RectTransform& root = RectTransform::CreateObject("Canvas");
    root.GetGameObject().AddComponent<CanvasScaler>().SetReferenceResolution({1080, 1920});
    Canvas& canvas = root.GetGameObject().AddComponent<Canvas>();
    EXPECT_EQ(canvas.PixelSize(), Vector2(1080, 1920));
    EXPECT_EQ(canvas.ScaleFactor(), 1.f);
    EXPECT_TRUE(Near(root.ScreenRect(), Rect{0, 0, 1080, 1920}));
}

TEST_F(CanvasScaling, BadSettingsAreRefusedWithTheValue) {
    CanvasScaler& scaler = MakeCanvas().GetGameObject().AddComponent<CanvasScaler>();
    EXPECT_THROW(
        {
            try {
                scaler.SetReferenceResolution({0, 720});
            } catch (const std::invalid_argument& error) {
                EXPECT_STREQ(error.what(),
                             "CanvasScaler reference resolution must be positive, got "
                             "0 x 720");
                // Passed on so that the enclosing EXPECT_THROW sees the exception after its text
                // was checked.
                throw;
            }
        },
        std::invalid_argument);
    // NaN compares false with everything, so a plain "less than or equal to zero" test would let
    // it through.
    EXPECT_THROW(scaler.SetReferenceResolution({NAN, 720}), std::invalid_argument);
    EXPECT_THROW(scaler.SetMatchWidthOrHeight(1.5f), std::invalid_argument);
    EXPECT_THROW(scaler.SetMatchWidthOrHeight(NAN), std::invalid_argument);
    // No call above succeeded, so both settings still hold their initial values.
    EXPECT_EQ(scaler.ReferenceResolution(), Vector2(800, 600));
    EXPECT_EQ(scaler.MatchWidthOrHeight(), 0.f);
}

TEST_F(CanvasScaling, CanvasWithoutRectTransformIsReported) {
    testing::LogCapture log;
    // A plain GameObject has no RectTransform; adding the canvas logs an error and does not throw.
    GameObject::Create("Bare").AddComponent<Canvas>();
    EXPECT_TRUE(log.Contains(LogType::Error, "Canvas Bare needs a RectTransform"));
}

}  // namespace
}  // namespace engine
