/*
 * Checks a row of circles that shows how far the level counter has come within a run of five,
 * including which circles are lit and which show their text. MakeBar builds a bar from the Circle
 * template, and the first Step starts it, so a test stores its level before that frame. Look then
 * turns the live circles into short strings, which are compared with a written-out row. The
 * remaining tests cover sprite sizes, a changing number of circles and a start with none.
 */
#include <gmock/gmock.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "src/ui/widgets/LevelBar.h"
#include "tests/support/CaseName.h"
#include "tests/support/LogCapture.h"
#include "tests/ui/widgets/WidgetFixture.h"

namespace ui_test {
namespace {

using ::testing::ElementsAreArray;

// The two sizes differ on purpose, so a circle's size also tells which sprite it was fitted to.
const engine::SpriteRef kOn = engine::MakeSprite("on", "on", {72.f, 72.f});
const engine::SpriteRef kOff = engine::MakeSprite("off", "off", {60.f, 60.f});

// A circle: an image, and a label on a child.
engine::Template Circle() {
    // The template holds a function that builds a new circle on each call, so no circle shares its
    // image or label with another.
    return engine::Template("Circle", []() -> engine::GameObject& {
        engine::RectTransform& circle = engine::RectTransform::CreateObject("Circle");
        circle.GetGameObject().AddComponent<engine::Image>();
        engine::RectTransform::CreateObject("Text", &circle.GetTransform())
            .GetGameObject()
            .AddComponent<engine::TextLabel>();
        return circle.GetGameObject();
    });
}

class LevelBarTest : public WidgetFixture {
protected:
    // Everything the bar needs is set here, before the first Step; the circle count becomes its
    // maximum value when it starts.
    LevelBar& MakeBar(int circles = 5) {
        engine::RectTransform& rect = AddElement("LevelBar");
        auto& bar = rect.GetGameObject().AddComponent<LevelBar>();
        bar.SetCircleTemplate(Circle());
        bar.SetOnSprite(kOn);
        bar.SetOffSprite(kOff);
        bar.SetStartMaxValue(circles);
        return bar;
    }

    // Per circle: 'o' on sprite / '-' off sprite, then 'T' when its text shows.
    static std::vector<std::string> Look(const LevelBar& bar) {
        std::vector<std::string> look;
        for (engine::Transform* child : bar.GetTransform().Children()) {
            // Removed circles stay in the child list until the end of the frame, so they are left
            // out of the row.
            if (child->GetGameObject().IsDestroying()) {
                continue;
            }
            const auto* image = child->GetGameObject().GetComponent<engine::Image>();
            // The label sits on the circle's child object, not beside the image.
            const auto* text = child->GetGameObject().GetComponentInChildren<engine::TextLabel>();
            std::string state = image->Sprite() == kOn ? "o" : "-";
            if (text->Enabled()) {
                state += "T";
            }
            look.push_back(state);
        }
        return look;
    }
};

struct BarCase {
    int level;
    std::vector<std::string> look;
};

void PrintTo(const BarCase& c, std::ostream* os) {
    *os << "level " << c.level;
}

class LevelBarValues : public LevelBarTest, public ::testing::WithParamInterface<BarCase> {};

TEST_P(LevelBarValues, ShowTheLevelCounterWithinEachRunOfFive) {
    SetLevel(GetParam().level);
    LevelBar& bar = MakeBar();
    Step();

    EXPECT_EQ(bar.MaxValue(), 5);
    // The value wraps at the number of circles: level 7 gives 7 % 5 = 2.
    EXPECT_EQ(bar.Value(), GetParam().level % 5);
    EXPECT_THAT(Look(bar), ElementsAreArray(GetParam().look));
}

// For level 7 the value is 2: circles 0 and 1 are on, circle 2 is the current one, off and without
// text, and circles 3 and 4 are off with text. Level 4 makes the last circle current, and 105
// wraps to the same row as 0.
INSTANTIATE_TEST_SUITE_P(Levels, LevelBarValues,
                         ::testing::Values(BarCase{0, {"-", "-T", "-T", "-T", "-T"}},
                                           BarCase{7, {"o", "o", "-", "-T", "-T"}},
                                           BarCase{4, {"o", "o", "o", "o", "-"}},
                                           BarCase{105, {"-", "-T", "-T", "-T", "-T"}}),
                         [](const auto& paramInfo) {
                             return "Level" + CaseName::Spelled(paramInfo.param.level);
                         });

TEST_F(LevelBarTest, CirclesTakeTheirSpritesNaturalSize) {
    SetLevel(2);
    LevelBar& bar = MakeBar();
    Step();
    auto size = [&bar](int i) {
        return bar.GetTransform()
            .GetChild(i)
            .GetGameObject()
            .GetComponent<engine::RectTransform>()
            ->Size();
    };
    // At value 2, circle 0 is on and takes 72 units, while circle 2 is still off and takes 60.
    EXPECT_EQ(size(0), engine::Vector2(72.f, 72.f));
    EXPECT_EQ(size(2), engine::Vector2(60.f, 60.f));
}

TEST_F(LevelBarTest, ChangingTheCountRemovesOrAppendsCirclesAndResizesTheBar) {
    LevelBar& bar = MakeBar();
    Step();
    auto* rect = bar.GetComponent<engine::RectTransform>();

    bar.SetMaxValue(3);
    // The width is 100 units per circle and follows the new count at once, though the two removed
    // circles are still children.
    EXPECT_EQ(rect->Size().x, 300.f);
    EXPECT_EQ(bar.GetTransform().ChildCount(), 5);  // destruction waits for the frame's end
    Step();
    EXPECT_EQ(bar.GetTransform().ChildCount(), 3);

    // The three circles left are kept and two are appended at once, without a frame.
    bar.SetMaxValue(5);
    EXPECT_EQ(bar.GetTransform().ChildCount(), 5);
    EXPECT_EQ(rect->Size().x, 500.f);
    bar.SetValue(1);
    // Circle 0 is on and circle 1 is current. The last two are the appended circles, which must
    // follow the same rules as the old ones.
    EXPECT_THAT(Look(bar), ElementsAreArray({"o", "-", "-T", "-T", "-T"}));
}

TEST_F(LevelBarTest, NoCirclesAtStartIsReportedInsteadOfDividingByZero) {
    // Created before the bar starts, so that the error logged in its first frame is caught.
    engine::testing::LogCapture log;
    // With no circles, the wrap of the level would be a remainder by zero, which is undefined for
    // integers. The bar must log the error and keep its maximum at 0.
    LevelBar& bar = MakeBar(0);
    Step();
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "LevelBar needs startMaxValue of at least 1"));
    EXPECT_EQ(bar.MaxValue(), 0);
}

}  // namespace
}  // namespace ui_test
