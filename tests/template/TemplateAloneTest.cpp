// The template's components run in a scene with no game behind them: they read the game's
// values only through GameDataSource, and do without when a game supplies none.

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Engine.h"
#include "engine/ui/TextLabel.h"
#include "src/bots/NickManager.h"
#include "src/data/DefaultNicknames.h"
#include "src/data/GameDataSource.h"
#include "src/economy/CoinsManager.h"
#include "src/economy/PurchasesManager.h"
#include "src/extras/FrameRateCounter.h"
#include "src/input/TapInput.h"
#include "src/localization/LanguageManager.h"
#include "src/ui/menus/GUIManager.h"
#include "src/ui/widgets/LevelText.h"

namespace {

// Improvement0Level is left out on purpose: its default of -1 means no override, which the first
// test checks.
OverridesInstaller TestOverrides() {
    OverridesInstaller overrides;
    overrides.Coins = 42;
    overrides.Improvement1Level = 3;
    overrides.LanguageCode = "en";
    return overrides;
}

class TemplateScene : public ::testing::Test {
protected:
    TemplateScene()
        : world_(engine::WorldOptions{
              "", (std::filesystem::path(FACESCULPT_SOURCE_DIR) / "assets" / "Resources").string(),
              3}) {}
    // The source is global, so it is cleared here; otherwise the test without a source could see
    // the one set by another test.
    ~TemplateScene() override { GameData::SetSource({}); }

    // The template's managers and a level label, as a new game's scene would build them.
    void Build() {
        // A test that wants a source must set it before calling Build, since the components are
        // created and run in here.
        world_.RegisterScene(0, "Template", [] {
            engine::GameObject& managers = engine::GameObject::Create("Managers");
            auto& language = managers.AddComponent<LanguageManager>();
            // The language manager is given its overrides directly in both tests, so it has its
            // language code even when there is no source.
            language.SetOverridesInstaller(TestOverrides());
            ArtInstaller art;
            art.LanguageFonts = {"DejaVuSans"};
            language.SetArtInstaller(art);
            managers.AddComponent<CoinsManager>();
            managers.AddComponent<PurchasesManager>();
            managers.AddComponent<Menus::GUIManager>();
            managers.AddComponent<TapInput>();
            managers.AddComponent<NickManager>().SetDataInstaller(
                std::make_shared<const DataInstaller>());
            engine::GameObject& label = engine::GameObject::Create("Level");
            label.AddComponent<engine::TextLabel>();
            label.AddComponent<LevelText>();
            label.AddComponent<FrameRateCounter>();
        });
        world_.LoadScene(0);
        // Lets the components run for two frames before a test reads their values.
        for (int frame = 0; frame < 2; ++frame) {
            world_.Step(1.f / 60.f);
        }
    }

    static std::string LevelLabel() {
        // Needs Build first, which puts both components on the same object.
        return engine::FindObjectOfType<LevelText>()->GetComponent<engine::TextLabel>()->Text();
    }

    engine::World world_;
};

TEST_F(TemplateScene, ComponentsReadTheGameThroughItsSource) {
    GameData::SetSource({
        .Overrides = []() -> const OverridesInstaller* {
            // Static, so the returned pointer stays valid after the call and each call gives the
            // same object.
            static const OverridesInstaller overrides = TestOverrides();
            return &overrides;
        },
        .LevelsFinished = [] { return 6; },
    });
    Build();
    EXPECT_EQ(CoinsManager::Instance()->CoinsCount.Value(), 42);
    EXPECT_EQ(PurchasesManager::Instance()->Improvement0Level.Value(), 0);  // -1: kept
    EXPECT_EQ(PurchasesManager::Instance()->Improvement1Level.Value(), 3);
    // The label shows the level to play next: 6 finished gives 7.
    EXPECT_EQ(LevelLabel(), "Level 7");
    const std::string nick = NickManager::Instance()->PullRandomNick();
    const std::vector<std::string> names = DefaultNicknames();
    // The manager was given a default-constructed DataInstaller, so the nick is expected to come
    // from the built-in list.
    EXPECT_NE(std::find(names.begin(), names.end(), nick), names.end()) << nick;
}

TEST_F(TemplateScene, WithoutASourceTheDefaultsStay) {
    Build();
    // The 42 coins handed to the language manager must not show up here, since the coins manager
    // reads overrides only through the source.
    EXPECT_EQ(CoinsManager::Instance()->CoinsCount.Value(), 0);
    EXPECT_EQ(PurchasesManager::Instance()->Improvement1Level.Value(), 0);
    // With no source the finished count falls back to 0, so the label reads 0 + 1.
    EXPECT_EQ(LevelLabel(), "Level 1");
}

}  // namespace
