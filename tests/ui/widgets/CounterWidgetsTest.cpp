// The widgets that show the level counter as numbers and words.

#include <gmock/gmock.h>

#include <ostream>
#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "src/localization/LanguageManager.h"
#include "src/ui/widgets/LevelText.h"
#include "src/ui/widgets/ProgressBar.h"
#include "tests/support/CaseName.h"
#include "tests/ui/widgets/WidgetFixture.h"

namespace ui_test {
namespace {

struct ProgressCase {
    int level;
    const char* current;
    const char* next;
};

void PrintTo(const ProgressCase& c, std::ostream* os) {
    *os << "level " << c.level;
}

class ProgressBarNumbers : public WidgetFixture,
                           public ::testing::WithParamInterface<ProgressCase> {};

// The cached number strings end at 100; a player past level 99 still sees numbers.
TEST_P(ProgressBarNumbers, ShowTheCurrentAndTheNextLevel) {
    SetLevel(GetParam().level);
    engine::RectTransform& rect = AddElement("ProgressBar");
    auto& bar = rect.GetGameObject().AddComponent<ProgressBar>();
    auto& current = AddElement("Current").GetGameObject().AddComponent<engine::TextLabel>();
    auto& next = AddElement("Next").GetGameObject().AddComponent<engine::TextLabel>();
    auto& fill = AddElement("Fill").GetGameObject().AddComponent<engine::Image>();
    bar.SetCurrentLevelText(&current);
    bar.SetNextLevelText(&next);
    bar.SetFillImage(&fill);
    Step();

    EXPECT_EQ(current.Text(), GetParam().current);
    EXPECT_EQ(next.Text(), GetParam().next);
    bar.SetFill(0.25f);
    EXPECT_EQ(fill.FillAmount(), 0.25f);
}

INSTANTIATE_TEST_SUITE_P(Levels, ProgressBarNumbers,
                         ::testing::Values(ProgressCase{0, "0", "1"}, ProgressCase{99, "99", "100"},
                                           ProgressCase{100, "100", "101"},
                                           ProgressCase{1234, "1234", "1235"}),
                         [](const auto& info) {
                             return "Level" + CaseName::Spelled(info.param.level);
                         });

class LevelTextTest : public WidgetFixture {
protected:
    engine::TextLabel& MakeLevelText() {
        engine::RectTransform& rect = AddElement("LevelText");
        auto& label = rect.GetGameObject().AddComponent<engine::TextLabel>();
        rect.GetGameObject().AddComponent<LevelText>();
        return label;
    }
};

TEST_F(LevelTextTest, ShowsTheTranslatedWordAndTheNextLevelNumber) {
    SetLevel(41);
    engine::TextLabel& label = MakeLevelText();
    Step();
    EXPECT_EQ(label.Text(), "Level 42");
}

TEST_F(LevelTextTest, FollowsALanguageChange) {
    engine::TextLabel& label = MakeLevelText();
    Step();

    ASSERT_TRUE(LanguageManager::Instance()->SetLanguage(
        [](const LanguageManager::Language& l) { return l.Code == "es"; }));

    EXPECT_EQ(label.Text(), "Nivel 1");
}

}  // namespace
}  // namespace ui_test
