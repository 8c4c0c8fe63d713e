/*
 * Builds the UI draw list and checks which graphics it holds, in what order and with what
 * geometry. Items come back to front: canvases by sort order, then each canvas's hierarchy with
 * parents before children. The tests change the tree or a graphic, rebuild the list and read the
 * new items, because a list already built does not follow later changes.
 */
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "engine/ui/TextLabel.h"
#include "tests/engine/ui/UiFixture.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using testing::Layout;
using testing::Near;

// Anchored to all four edges with no size of its own, so it covers its parent whatever the
// parent's size.
const Layout kFull{{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}};

class DrawList : public testing::UiFixture {
protected:
    std::vector<UiDrawItem> items;

    // Rebuilds the shared items on each call and returns the names in draw order, the last one
    // being on top. The items point at live graphics, so read them before destroying any.
    std::vector<std::string> DrawnNames() {
        Canvas::BuildDrawList(items);
        std::vector<std::string> names;
        for (const UiDrawItem& item : items) {
            names.push_back(item.graphic->GetGameObject().Name());
        }
        return names;
    }
    // Corner 0 is the lower left and corner 2 the upper right, so the result is only right for
    // quads that are not rotated.
    Rect Bounds(const UiDrawItem& item) {
        return {item.corners[0].x, item.corners[0].y, item.corners[2].x - item.corners[0].x,
                item.corners[2].y - item.corners[0].y};
    }
};

TEST_F(DrawList, FollowsSortOrderThenHierarchyWithLaterSiblingsOnTop) {
    Canvas& top = MakeCanvas("Top", 5);
    Canvas& bottom = MakeCanvas("Bottom", 0);
    MakeImage("TopImage", top, kFull);
    Image& panel = MakeImage("Panel", bottom, kFull);
    MakeImage("PanelChild", panel, kFull);
    Image& second = MakeImage("Second", bottom, kFull);
    MakeImage("Third", bottom, kFull);
    // Bottom was created after Top but has the lower sort order, so it draws first. PanelChild
    // comes directly after its parent, ahead of the parent's next sibling.
    EXPECT_THAT(DrawnNames(), ElementsAre("Panel", "PanelChild", "Second", "Third", "TopImage"));

    panel.GetComponent<RectTransform>()->SetAsLastSibling();
    second.SetEnabled(false);
    // Moving Panel to the end takes its child along, while disabling the Second graphic removes
    // just that item.
    EXPECT_THAT(DrawnNames(), ElementsAre("Third", "Panel", "PanelChild", "TopImage"));

    panel.GetGameObject().SetActive(false);
    top.SetSortOrder(-1);
    // Deactivating the object also drops PanelChild, unlike disabling a single graphic. Sort order
    // -1 puts Top below Bottom's 0.
    EXPECT_THAT(DrawnNames(), ElementsAre("TopImage", "Third"));
}

TEST_F(DrawList, NestedCanvasDrawsByItsOwnSortOrder) {
    Canvas& root = MakeCanvas("Root", 0);
    RectTransform& overlay = MakeRect("Overlay", root, kFull);
    Canvas& nested = overlay.GetGameObject().AddComponent<Canvas>();
    nested.SetSortOrder(10);
    Image& inOverlay = MakeImage("InOverlay", overlay, kFull);
    EXPECT_EQ(inOverlay.GetCanvas(), &nested);
    EXPECT_FALSE(nested.IsRootCanvas());
    MakeImage("AfterOverlay", root, kFull);
    MakeImage("InLater", MakeCanvas("Later", 1), kFull);
    // Overlay precedes AfterOverlay in the tree, but its own order of 10 lifts its content above
    // the Later canvas at 1 as well.
    EXPECT_THAT(DrawnNames(), ElementsAre("AfterOverlay", "InLater", "InOverlay"));
}

// The uv rect is cut by the same share as the quad, so the sprite is cropped and not squeezed. A
// quarter filled from the right keeps 0.25 * 200 = 50 px, starting at 300 - 50 = 250, with uv
// starting at 0.75.
TEST_F(DrawList, FilledImagesDrawTheirFilledPart) {
    struct Case {
        const char* name;
        FillMethod method;
        FillOrigin origin;
        float amount;
        Rect drawn;  // of a 200 x 100 image with its lower-left corner at (100, 100)
        Rect uv;
    };
    const Case cases[] = {
        {"horizontal from the left",
         FillMethod::Horizontal,
         FillOrigin::Start,
         0.25f,
         {100, 100, 50, 100},
         {0, 0, 0.25f, 1}},
        {"horizontal from the right",
         FillMethod::Horizontal,
         FillOrigin::End,
         0.25f,
         {250, 100, 50, 100},
         {0.75f, 0, 0.25f, 1}},
        {"vertical from the bottom",
         FillMethod::Vertical,
         FillOrigin::Start,
         0.5f,
         {100, 100, 200, 50},
         {0, 0, 1, 0.5f}},
        {"vertical from the top",
         FillMethod::Vertical,
         FillOrigin::End,
         0.5f,
         {100, 150, 200, 50},
         {0, 0.5f, 1, 0.5f}},
    };
    Canvas& canvas = MakeCanvas();
    Image& image = MakeImage("Bar", canvas, {{0, 0}, {0, 0}, {0, 0}, {200, 100}, {100, 100}});
    image.SetType(ImageType::Filled);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        image.SetFillMethod(c.method);
        image.SetFillOrigin(c.origin);
        image.SetFillAmount(c.amount);
        Canvas::BuildDrawList(items);
        // An assertion, because the lines below index the first item. It also shows that each
        // build replaces the earlier items.
        ASSERT_EQ(items.size(), 1u);
        EXPECT_TRUE(Near(Bounds(items[0]), c.drawn));
        EXPECT_TRUE(Near(items[0].uv, c.uv));
    }
    image.SetFillAmount(-3.f);  // clamped to 0: nothing to draw
    EXPECT_EQ(image.FillAmount(), 0.f);
    EXPECT_THAT(DrawnNames(), ElementsAre());
    image.SetType(ImageType::Simple);  // the fill only applies to filled images
    EXPECT_THAT(DrawnNames(), ElementsAre("Bar"));
}

TEST_F(DrawList, ImagesCarryTheirSpriteColourAndNaturalSize) {
    Canvas& canvas = MakeCanvas();
    Image& image = MakeImage("Coin", canvas, {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
    SpriteRef coin = MakeSprite("coin", "ui_atlas", {64, 32});
    image.SetSprite(coin);
    image.SetColor(Color::Red());
    image.SetPreserveAspect(true);
    Canvas::BuildDrawList(items);
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].kind, UiDrawItem::Kind::Quad);
    EXPECT_EQ(items[0].sprite, coin.get());
    EXPECT_EQ(items[0].color, Color::Red());
    // The full width of 800 allows a height of 400; the 200 px left over are split into 100 below
    // and above.
    EXPECT_TRUE(Near(Bounds(items[0]), {0, 100, 800, 400}));  // 2:1 inside 800 x 600, centred

    image.SetNativeSize();
    const RectTransform& rect = *image.GetComponent<RectTransform>();
    // The anchors must collapse to a point; while stretched, the parent's size would be added to
    // the sprite's.
    EXPECT_EQ(rect.AnchorMax(), rect.AnchorMin());
    EXPECT_EQ(rect.Size(), Vector2(64, 32));
}

TEST_F(DrawList, LabelsWithTextDrawAsTextItems) {
    Canvas& canvas = MakeCanvas();
    TextLabel& label = MakeRect("Money", canvas, {{0, 1}, {0, 1}, {0, 1}, {300, 60}, {10, -10}})
                           .GetGameObject()
                           .AddComponent<TextLabel>();
    EXPECT_THAT(DrawnNames(), ElementsAre());  // nothing to show yet
    label.SetText("125 <sprite=0>");
    Canvas::BuildDrawList(items);
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].kind, UiDrawItem::Kind::Text);
    EXPECT_EQ(items[0].graphic, &label);
    // The item covers the label's whole rect, not the measured text. Its top is at 600 - 10 = 590,
    // so its bottom is at 590 - 60 = 530.
    EXPECT_TRUE(Near(Bounds(items[0]), {10, 530, 300, 60}));
}

}  // namespace
}  // namespace engine
