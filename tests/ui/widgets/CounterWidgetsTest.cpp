// The widgets that show the level counter as numbers and words.

#include <gmock/gmock.h>

#include <climits>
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

// A stored level counter and the two label texts expected for it.
struct ProgressCase {
    int level;
    const char* current;
    const char* next;
};

// GoogleTest finds this through the argument's namespace, so it must stay beside the struct.
// Without it a failing case would be printed as raw bytes.
void PrintTo(const ProgressCase& c, std::ostream* os) {
    *os << "level " << c.level;
}

class ProgressBarNumbers : public WidgetFixture,
                           public ::testing::WithParamInterface<ProgressCase> {};

// The cached number strings end at 100; a player past level 99 still sees numbers, and the
// largest counter of a tampered store has no next number past it.
TEST_P(ProgressBarNumbers, ShowTheCurrentAndTheNextLevel) {
    // Stored before the first Step, in which the bar reads the counter and writes its labels. The
    // labels and the image are handed over before that frame for the same reason.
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
    // 0.25 is exact in a float, so the amount can be compared without a tolerance.
    bar.SetFill(0.25f);
    EXPECT_EQ(fill.FillAmount(), 0.25f);
}

// 99 and 100 lie on either side of the cached strings' end: 99 needs "100", the last cached one,
// and 100 needs "101", the first beyond it. For INT_MAX, adding one would overflow a signed int,
// so both labels show the same number.
INSTANTIATE_TEST_SUITE_P(Levels, ProgressBarNumbers,
                         ::testing::Values(ProgressCase{0, "0", "1"}, ProgressCase{99, "99", "100"},
                                           ProgressCase{100, "100", "101"},
                                           ProgressCase{1234, "1234", "1235"},
                                           ProgressCase{INT_MAX, "2147483647", "2147483647"}),
                         [](const auto& paramInfo) {
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names, and each must be unique.
                             return "Level" + CaseName::Spelled(paramInfo.param.level);
                         });

class LevelTextTest : public WidgetFixture {
protected:
    // Puts the label and LevelText on the same object. The caller has to Step before the label
    // holds its text.
    engine::TextLabel& MakeLevelText() {
        engine::RectTransform& rect = AddElement("LevelText");
        auto& label = rect.GetGameObject().AddComponent<engine::TextLabel>();
        rect.GetGameObject().AddComponent<LevelText>();
        return label;
    }
};

// The stored counter starts at 0 while the label counts from 1, so the number in the text is
// normally one higher.
struct LevelTextCase {
    int stored;
    const char* text;
};

void PrintTo(const LevelTextCase& c, std::ostream* os) {
    *os << "stored " << c.stored;
}

class LevelTextNumbers : public LevelTextTest,
                         public ::testing::WithParamInterface<LevelTextCase> {};

// A tampered store: a negative counter reads as 0, the largest one is shown as it is.
TEST_P(LevelTextNumbers, ShowsTheTranslatedWordAndTheNextLevelNumber) {
    SetLevel(GetParam().stored);
    engine::TextLabel& label = MakeLevelText();
    Step();
    EXPECT_EQ(label.Text(), GetParam().text);
}

// 41 shows 41 + 1 = 42. -3 is first raised to 0 and then shows 1. INT_MAX has no room for the
// added one and stays as it is.
INSTANTIATE_TEST_SUITE_P(Stored, LevelTextNumbers,
                         ::testing::Values(LevelTextCase{41, "Level 42"},
                                           LevelTextCase{-3, "Level 1"},
                                           LevelTextCase{INT_MAX, "Level 2147483647"}));

TEST_F(LevelTextTest, FollowsALanguageChange) {
    engine::TextLabel& label = MakeLevelText();
    Step();

    // Asserted, since a language that was not found would leave the English text and make the
    // check below misleading.
    ASSERT_TRUE(LanguageManager::Instance()->SetLanguage(
        [](const LanguageManager::Language& l) { return l.Code == "es"; }));

    // Read without another Step: the label must change during SetLanguage itself. No level was
    // stored, so the counter is 0 and the number is 1.
    EXPECT_EQ(label.Text(), "Nivel 1");
}

}  // namespace
}  // namespace ui_test
