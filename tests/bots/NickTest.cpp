/*
 * Checks how nicknames and flag tags are handed out. Load builds a scene with one NickManager over
 * a given list and as many labelled bots as asked, then steps once so the setters take their
 * names. The tests then either draw from the manager directly or read what the setters hold and
 * show.
 */
#include <gtest/gtest.h>

#include <regex>
#include <set>

#include "engine/ui/TextLabel.h"
#include "src/bots/NickManager.h"
#include "src/bots/NickSetter.h"
#include "tests/framework/SceneWorld.h"
#include "tests/support/LogCapture.h"

namespace {

using engine::LogType;

class NickTest : public ::testing::Test {
protected:
    framework_testing::SceneWorld scene;
    // Borrowed pointers in order of creation; the scene owns the setters, so they must not outlive
    // it.
    std::vector<NickSetter*> setters;

    // A NickManager over `names` and `labels` name labels.
    void Load(std::vector<std::string> names, int labels) {
        // Shared, because both the load callback and the manager are handed this pointer.
        auto installer = std::make_shared<DataInstaller>();
        installer->Nicknames = std::move(names);
        scene.Load([this, installer, labels] {
            engine::GameObject::Create("Nicks").AddComponent<NickManager>().SetDataInstaller(
                installer);
            for (int i = 0; i < labels; ++i) {
                engine::GameObject& bot = engine::GameObject::Create("Bot");
                auto& setter = bot.AddComponent<NickSetter>();
                setter.SetNickText(&bot.AddComponent<engine::TextLabel>());
                setters.push_back(&setter);
            }
        });
        scene.Step();  // the setters start
    }
    // Reads the text component itself, so a test sees what is displayed and not what the setter
    // believes.
    static std::string Label(const NickSetter& setter) {
        return setter.GetGameObject().GetComponent<engine::TextLabel>()->Text();
    }
};

TEST_F(NickTest, PullingEveryNameOfThreeGivesEachOnce) {
    // No labels, so no setter draws a name before the test does.
    Load({"Ada", "Bo", "Cy"}, 0);
    // A multiset keeps repeats, so drawing Ada twice would not compare equal.
    std::multiset<std::string> pulled;
    for (int i = 0; i < 3; ++i) {
        pulled.insert(NickManager::Instance()->PullRandomNick());
    }
    EXPECT_EQ(pulled, (std::multiset<std::string>{"Ada", "Bo", "Cy"}));
}

TEST_F(NickTest, ALabelIsAFlagTagFollowedByTheNickAndSettingTheFlagRewritesIt) {
    Load({"Ada"}, 1);
    const NickSetter& setter = *setters[0];
    EXPECT_EQ(setter.Nick(), "Ada");
    // An optional 1 followed by one digit accepts exactly 0 to 19.
    EXPECT_TRUE(std::regex_match(setter.Flag(), std::regex("<sprite=(1?[0-9])>")));
    EXPECT_EQ(Label(setter), setter.Flag() + "Ada");
    setters[0]->SetFlag("<sprite=7>");
    EXPECT_EQ(Label(setter), "<sprite=7>Ada");
}

TEST_F(NickTest, FlagsCoverTheTwentySpritesOfTheSheet) {
    Load({"Ada"}, 0);
    std::set<std::string> flags;
    // With even draws, the chance that 2000 of them miss a given sprite is 0.95^2000, about 1e-45.
    for (int i = 0; i < 2000; ++i) {
        flags.insert(NickManager::Instance()->GetRandomFlag());
    }
    EXPECT_EQ(flags.size(), 20u);
    EXPECT_TRUE(flags.count("<sprite=0>") && flags.count("<sprite=19>"));
}

TEST_F(NickTest, MoreLabelsThanNamesWarnAndStillGetDistinctNames) {
    // Listens before Load, since the warnings come when the setters start inside it.
    engine::testing::LogCapture log;
    Load({"Ada", "Bo"}, 5);
    std::set<std::string> nicks;
    for (const NickSetter* setter : setters) {
        nicks.insert(setter->Nick());
    }
    EXPECT_EQ(nicks.size(), 5u);
    EXPECT_TRUE(nicks.count("Ada") && nicks.count("Bo"));
    // Five labels over two names leave three without a fresh name, and each of those warns once.
    EXPECT_EQ(log.Count(LogType::Warning), 3);
    EXPECT_EQ(log.Count(LogType::Error), 0);
    for (const std::string& nick : nicks) {
        // The suffix reaches 4 when all three extra labels draw the same name: Ada, Ada 2, Ada 3,
        // Ada 4 and Bo.
        EXPECT_TRUE(std::regex_match(nick, std::regex("(Ada|Bo)( [2-4])?"))) << nick;
    }
}

TEST_F(NickTest, TheBuiltInListHoldsDistinctNamesForEveryLabelOfAFullScene) {
    const DataInstaller defaults;
    ASSERT_EQ(defaults.Nicknames.size(), 107u);
    engine::testing::LogCapture log;
    Load(defaults.Nicknames, 107);
    std::set<std::string> nicks;
    for (const NickSetter* setter : setters) {
        nicks.insert(setter->Nick());
    }
    // A name listed twice in the defaults would make this set smaller or raise a warning below.
    EXPECT_EQ(nicks.size(), 107u);
    EXPECT_EQ(log.Count(LogType::Warning), 0);
}

}  // namespace
