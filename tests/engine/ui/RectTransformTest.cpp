/*
 * Checks where anchors, pivot, size and position place a rect on the screen, and that the
 * placement survives changes from outside. Each rect is laid out within its parent's rect, so a
 * new screen size, panel size or parent reaches the children. Transform moves are read back into
 * the anchored position, and hit testing goes through the full transform. The canvas is 800 x 600
 * with one unit per pixel.
 */
#include <array>

#include "tests/engine/ui/UiFixture.h"

namespace engine {
namespace {

using testing::Layout;
using testing::Near;

class RectLayout : public testing::UiFixture {
protected:
    Canvas& canvas = MakeCanvas();
};

// The size is the anchor span plus the size delta, and the pivot sits at the anchor reference
// point plus the position. Stretched over 800 x 600 with a delta of (-20, -40), the size is 780 x
// 560, starting at (10, 20). With pivot (0, 1) the rect hangs below its anchor: 300 - 50 = 250.
TEST_F(RectLayout, AnchorsPivotAndSizePlaceTheRectInItsParent) {
    struct Case {
        const char* name;
        Layout layout;
        Rect expected;  // screen pixels on the 800 x 600 canvas
    };
    const Case cases[] = {
        {"centred",
         {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 50}, {0, 0}},
         {350, 275, 100, 50}},
        {"bottom-left corner", {{0, 0}, {0, 0}, {0, 0}, {100, 50}, {10, 20}}, {10, 20, 100, 50}},
        {"top-right corner, pivot inside",
         {{1, 1}, {1, 1}, {1, 1}, {100, 50}, {-10, -10}},
         {690, 540, 100, 50}},
        {"pivot shifts the rect, not the anchor",
         {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 1}, {100, 50}, {0, 0}},
         {400, 250, 100, 50}},
        {"stretched with insets",
         {{0, 0}, {1, 1}, {0.5f, 0.5f}, {-20, -40}, {0, 0}},
         {10, 20, 780, 560}},
        {"top bar", {{0, 1}, {1, 1}, {0.5f, 1}, {0, 80}, {0, 0}}, {0, 520, 800, 80}},
        {"stretched, moved",
         {{0.25f, 0}, {0.75f, 1}, {0.5f, 0.5f}, {0, 0}, {5, -5}},
         {205, -5, 400, 600}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RectTransform& rect = MakeRect(c.name, canvas, c.layout);
        EXPECT_TRUE(Near(rect.ScreenRect(), c.expected));
        // Reading back gives the position that was set, whatever the anchors and pivot.
        EXPECT_EQ(rect.AnchoredPosition(), c.layout.position);
    }
}

TEST_F(RectLayout, NestedRectsLayOutInTheirParentsRect) {
    RectTransform& panel =
        MakeRect("Panel", canvas, {{0, 0}, {0, 0}, {0, 0}, {200, 100}, {100, 50}});
    RectTransform& badge =
        MakeRect("Badge", panel, {{1, 1}, {1, 1}, {0.5f, 0.5f}, {20, 20}, {0, 0}});
    RectTransform& fill = MakeRect("Fill", panel, {{0, 0}, {0.5f, 1}, {0, 0}, {0, 0}, {0, 0}});
    // The panel's upper right corner is at (300, 150), and the badge is centred on it.
    EXPECT_TRUE(Near(badge.ScreenRect(), Rect{290, 140, 20, 20}));
    EXPECT_TRUE(Near(fill.ScreenRect(), Rect{100, 50, 100, 100}));
    std::array<Vector3, 4> corners;
    badge.GetWorldCorners(corners);
    // The corners run clockwise from the lower left: lower left, upper left, upper right, lower
    // right.
    EXPECT_EQ(corners[0], Vector3(290, 140, 0));
    EXPECT_EQ(corners[1], Vector3(290, 160, 0));
    EXPECT_EQ(corners[2], Vector3(310, 160, 0));
    EXPECT_EQ(corners[3], Vector3(310, 140, 0));

    // Growing the panel carries the anchored children along.
    panel.SetSizeDelta({400, 100});
    // The panel's right edge moved from 300 to 500, so the badge went along by 200. Fill keeps
    // half the width: 200.
    EXPECT_TRUE(Near(badge.ScreenRect(), Rect{490, 140, 20, 20}));
    EXPECT_TRUE(Near(fill.ScreenRect(), Rect{100, 50, 200, 100}));
    panel.SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, 300);
    EXPECT_TRUE(Near(badge.ScreenRect(), Rect{490, 340, 20, 20}));
    // Fill's anchors span 200 units, so reaching 50 takes a negative size delta; the anchors
    // themselves stay put.
    fill.SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 50);
    EXPECT_EQ(fill.Size(), Vector2(50, 300));
    EXPECT_EQ(fill.AnchorMax(), Vector2(0.5f, 1));
}

TEST_F(RectLayout, ElementsKeepTheirAnchoredPositionsWhenTheScreenChanges) {
    RectTransform& corner =
        MakeRect("Corner", canvas, {{1, 1}, {1, 1}, {1, 1}, {100, 50}, {-10, -10}});
    RectTransform& bar = MakeRect("Bar", canvas, {{0, 0}, {1, 0}, {0.5f, 0}, {0, 40}, {0, 0}});
    world.GetInput().SetScreen(1000, 500, 0.f);
    Step();
    // The pivot stays 10 px inside the new corner at (990, 490), so the lower left is at (890,
    // 440).
    EXPECT_TRUE(Near(corner.ScreenRect(), Rect{890, 440, 100, 50}));
    EXPECT_EQ(corner.AnchoredPosition(), Vector2(-10, -10));
    EXPECT_TRUE(Near(bar.ScreenRect(), Rect{0, 0, 1000, 40}));
    // The world position is the screen position, for code that moves Transforms.
    EXPECT_EQ(corner.GetTransform().Position(), Vector3(990, 490, 0));
}

TEST_F(RectLayout, TransformMovesAndReparentingAreReadBack) {
    RectTransform& coin =
        MakeRect("Coin", canvas, {{0, 0}, {0, 0}, {0.5f, 0.5f}, {10, 10}, {50, 50}});
    coin.GetTransform().SetPosition({300, 200, 0});  // moved as a plain Transform
    // The coin's anchors are at the canvas origin, so its anchored position equals its screen
    // position.
    EXPECT_EQ(coin.AnchoredPosition(), Vector2(300, 200));
    EXPECT_TRUE(Near(coin.ScreenRect(), Rect{295, 195, 10, 10}));

    RectTransform& panel = MakeRect("Panel", canvas, {{1, 1}, {1, 1}, {1, 1}, {200, 200}, {0, 0}});
    // The true keeps the world position, so the anchored position has to be recomputed against the
    // new parent.
    coin.GetTransform().SetParent(&panel.GetTransform(), true);
    EXPECT_TRUE(Near(coin.ScreenRect(), Rect{295, 195, 10, 10}));
    // The panel covers (600, 400) to (800, 600), and the coin is anchored to its lower left
    // corner.
    EXPECT_EQ(coin.AnchoredPosition(), Vector2(300 - 600, 200 - 400));  // from the panel's corner
    panel.SetAnchoredPosition({-100, 0});
    EXPECT_TRUE(Near(coin.ScreenRect(), Rect{195, 195, 10, 10}));
}

TEST_F(RectLayout, ANewElementSitsOnItsAnchorsWhateverItsParentsPivot) {
    // With pivot (1, 0) on the top right anchor the panel extends upwards past the screen, over
    // (600, 600) to (800, 700). Its centre (700, 650) differs from its pivot (800, 600), where a
    // child with a zero local position would end up.
    RectTransform& panel = MakeRect("Panel", canvas, {{1, 1}, {1, 1}, {1, 0}, {200, 100}, {0, 0}});
    RectTransform& child = RectTransform::CreateObject("Child", &panel.GetTransform());
    EXPECT_EQ(child.AnchoredPosition(), Vector2(0, 0));
    child.SetSizeDelta({20, 20});
    EXPECT_TRUE(Near(child.ScreenRect(), Rect{690, 640, 20, 20}));  // the panel's centre
}

TEST_F(RectLayout, HitTestingFollowsScaleAndRotation) {
    RectTransform& rect =
        MakeRect("Breathing", canvas, {{0, 0}, {0, 0}, {0, 0}, {100, 100}, {100, 100}});
    Transform& transform = rect.GetTransform();
    transform.SetLocalScale({2, 2, 0});  // a flat depth scale does not matter on screen
    // Scaling by 2 about the pivot at (100, 100) makes the rect reach (300, 300).
    EXPECT_TRUE(rect.ContainsScreenPoint({290, 290}));
    EXPECT_FALSE(rect.ContainsScreenPoint({310, 150}));
    transform.SetLocalScale({1, 1, 1});
    // Turning counterclockwise about the pivot moves the square to x from 0 to 100, with y still
    // from 100 to 200.
    transform.SetLocalEulerAngles({0, 0, 90});  // the square now extends to the left
    EXPECT_TRUE(rect.ContainsScreenPoint({50, 150}));
    EXPECT_FALSE(rect.ContainsScreenPoint({150, 150}));
    transform.SetLocalScale({0, 1, 1});  // flattened: nothing maps onto it
    // Even the pivot point misses, because a zero scale cannot be inverted to map the point back
    // into the rect.
    EXPECT_FALSE(rect.ContainsScreenPoint({100, 100}));
}

}  // namespace
}  // namespace engine
