// The level scene over a copy of the shipped designer files, registered to watch them: what a
// designer changes on disk while the game runs is taken at the next scene load (language files
// at once), and a change that fails to load keeps the data before and is logged.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <ostream>
#include <regex>
#include <string>

#include "content/level/LevelScene.h"
#include "engine/core/Engine.h"
#include "engine/render/Graphics.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/ui/TextLabel.h"
#include "src/framework/EventManager.h"
#include "src/game/GameManager.h"
#include "src/game/LevelManager.h"
#include "src/localization/LanguageManager.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using engine::LogType;
using engine::testing::LogCapture;

constexpr float kStep = 1.f / 60.f;
constexpr int kPollFrames = 20;  // past the watcher's quarter of a second

std::string Read(const fs::path& file) {
    return engine::testing::ReadBytes(file.string());
}

void Write(const fs::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary) << text;
}

// `file` with the first match of `pattern` replaced; the test fails when there is none.
void Edit(const fs::path& file, const std::string& pattern, const std::string& replacement) {
    const std::string text = Read(file);
    const std::string edited = std::regex_replace(text, std::regex(pattern), replacement,
                                                  std::regex_constants::format_first_only);
    ASSERT_NE(edited, text) << pattern << " is not in " << file;
    Write(file, edited);
}

class LevelSceneReloadTest : public ::testing::Test {
protected:
    LevelSceneReloadTest() {
        const fs::path shipped = LevelScene::DefaultAssetsRoot();
        fs::create_directory(assets_);
        for (const char* folder : {"Resources", "installers", "levels", "materials", "sounds"}) {
            fs::copy(shipped / folder, assets_ / folder, fs::copy_options::recursive);
        }
        fs::create_directory_symlink(shipped / "characters", assets_ / "characters");
        engine::WorldOptions options;
        options.resourcesRoot = LevelScene::ResourcesRoot(assets_).string();
        world_.emplace(options);
        EventManager::Reset();
        engine::Graphics::InstallBackend<engine::NullRenderBackend>();
        world_->GetInput().SetScreen(720, 1280, 0.f);
        RegisterLevelScene(*world_, assets_, true);
        LoadLevel();
    }
    ~LevelSceneReloadTest() override {
        world_.reset();
        EventManager::Reset();
    }

    void Step(int frames) {
        for (int i = 0; i < frames; ++i) {
            world_->Step(kStep);
        }
    }
    void LoadLevel() {
        world_->LoadScene(LevelScene::BuildIndex);
        Step(2);  // built at the end of the first frame, started in the second
    }
    fs::path File(const std::string& relative) const { return assets_ / relative; }

    static const LevelSO& FirstLevel() { return LevelManager::Instance()->Levels().front(); }
    static bool ShowsText(const std::string& text) {
        for (const engine::TextLabel* label : engine::FindObjectsOfType<engine::TextLabel>()) {
            if (label->Text() == text) {
                return true;
            }
        }
        return false;
    }

    engine::testing::TempDir dir_;
    fs::path assets_ = dir_.Path() / "assets";
    std::optional<engine::World> world_;
};

TEST_F(LevelSceneReloadTest, ChangedLevelIsTakenAtTheNextLoadOnly) {
    ASSERT_EQ(FirstLevel().BlendShapes()[0].width, 30.f);
    Edit(File("levels/Level1.json"), R"("width": 30)", R"("width": 70)");
    LogCapture log;
    Step(kPollFrames);
    EXPECT_EQ(FirstLevel().BlendShapes()[0].width, 30.f) << "the level in play stays";

    LoadLevel();
    EXPECT_EQ(FirstLevel().BlendShapes()[0].width, 70.f);
    EXPECT_TRUE(log.Contains(LogType::Log, "Reloaded " + File("levels/Level1.json").string()));
    EXPECT_EQ(log.Count(LogType::Error), 0) << log.Faults();
}

TEST_F(LevelSceneReloadTest, LevelFileTheListNamesNowIsWatchedFromThen) {
    fs::copy_file(File("levels/Level1.json"), File("levels/Extra.json"));
    Edit(File("levels/levels.json"), R"("Level1.json")", R"("Extra.json", "Level1.json")");
    LoadLevel();
    ASSERT_EQ(LevelManager::Instance()->Levels().size(), 31u);

    Edit(File("levels/Extra.json"), R"("width": 30)", R"("width": 100)");
    LoadLevel();
    EXPECT_EQ(FirstLevel().BlendShapes()[0].width, 100.f);
}

TEST_F(LevelSceneReloadTest, ChangedInstallerIsTakenAtTheNextLoad) {
    Edit(File("installers/OverridesInstaller.json"), R"("Coins": -1)", R"("Coins": 250)");
    LoadLevel();
    EXPECT_EQ(GameManager::Instance()->overridesInstaller.Coins, 250);
}

struct BrokenChange {
    const char* name;
    const char* file;
    const char* pattern;
    const char* replacement;
    const char* fault;  // what the logged error says beside the file
};

void PrintTo(const BrokenChange& change, std::ostream* out) {
    *out << change.name;
}

class LevelSceneBrokenChangeTest : public LevelSceneReloadTest,
                                   public ::testing::WithParamInterface<BrokenChange> {};

TEST_P(LevelSceneBrokenChangeTest, KeepsTheDataBeforeAndLogsTheFault) {
    const BrokenChange& change = GetParam();
    const int coins = GameManager::Instance()->overridesInstaller.Coins;
    const size_t levels = LevelManager::Instance()->Levels().size();
    Edit(File(change.file), change.pattern, change.replacement);
    LogCapture log;
    LoadLevel();

    EXPECT_EQ(FirstLevel().BlendShapes()[0].width, 30.f);
    EXPECT_EQ(LevelManager::Instance()->Levels().size(), levels);
    EXPECT_EQ(GameManager::Instance()->overridesInstaller.Coins, coins);
    ASSERT_EQ(log.Count(LogType::Error), 1) << log.Faults();
    EXPECT_TRUE(log.Contains(LogType::Error, File(change.file).string() + change.fault))
        << log.Faults();
    EXPECT_TRUE(log.Contains(LogType::Error, "the data before stays")) << log.Faults();

    LogCapture later;
    LoadLevel();
    EXPECT_EQ(later.Count(LogType::Error), 0) << "reported once, not at every load";
}

INSTANTIATE_TEST_SUITE_P(
    Faults, LevelSceneBrokenChangeTest,
    ::testing::Values(BrokenChange{"DamagedJson", "levels/Level1.json", R"("width": 30,)",
                                   R"("width": 30,,)", ": not valid JSON"},
                      BrokenChange{"WrongValue", "levels/Level1.json", R"("width": 30)",
                                   R"("width": 150)", ": blendShapes[0].width"},
                      BrokenChange{"MissingLevelFile", "levels/levels.json", R"("Level2.json")",
                                   R"("Gone.json")", ": levels[1]"},
                      BrokenChange{"WrongInstallerType", "installers/OverridesInstaller.json",
                                   R"("Coins": -1)", R"("Coins": "many")", ": Coins"},
                      BrokenChange{"DamagedMaterials", "materials/ScenePatterns.json", R"(\{)", "[",
                                   ": not valid JSON"}),
    [](const ::testing::TestParamInfo<BrokenChange>& paramInfo) { return paramInfo.param.name; });

TEST_F(LevelSceneReloadTest, LanguageFileChangeShowsAtOnceAndStaysForTheNextScene) {
    ASSERT_TRUE(ShowsText("Tap to start"));
    Edit(File("Resources/Lang/English.txt"), "ui.tap_to_start=Tap to start",
         "ui.tap_to_start=Tap to begin");
    LogCapture log;
    Step(kPollFrames);
    EXPECT_TRUE(ShowsText("Tap to begin"));
    EXPECT_TRUE(
        log.Contains(LogType::Log, "Reloaded " + File("Resources/Lang/English.txt").string()));

    // Damaged: the texts before stay, now and in the scenes after.
    Write(File("Resources/Lang/English.txt"), "English;en;10;0\na=1\na=2\n");
    Step(kPollFrames);
    EXPECT_TRUE(log.Contains(LogType::Error, "English.txt\": line 3: key \"a\" repeated"))
        << log.Faults();
    EXPECT_EQ(LanguageManager::Instance()->GetValue("ui.tap_to_start"), "Tap to begin");
    LoadLevel();
    EXPECT_TRUE(ShowsText("Tap to begin"));
}

}  // namespace
