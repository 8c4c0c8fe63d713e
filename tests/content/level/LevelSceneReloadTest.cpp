// The level scene over a copy of the shipped designer files, registered to watch them: what a
// designer changes on disk while the game runs is taken at the next scene load (language files
// at once), and a change that fails to load keeps the data before and is logged.

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <ostream>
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
#include "tests/support/DesignerFilesCopy.h"
#include "tests/support/LogCapture.h"

namespace {

namespace fs = std::filesystem;
using engine::LogType;
using engine::testing::LogCapture;

constexpr float kStep = 1.f / 60.f;
// At 1/60 s a frame, 15 frames make the quarter second, so 20 (about 0.33 s) leave a margin. A
// smaller kStep needs more frames here.
constexpr int kPollFrames = 20;  // past the watcher's quarter of a second

// GoogleTest builds a new fixture for each test, so each one edits its own copy of the files and
// runs its own world, and no edit reaches the next test.
class LevelSceneReloadTest : public ::testing::Test {
protected:
    // The order matters: the world's options need the root of the copy, the scene is registered on
    // a world that exists, and LoadLevel comes last because it loads what was registered. The
    // final `true` turns the watching on.
    LevelSceneReloadTest() {
        engine::WorldOptions options;
        options.resourcesRoot = LevelScene::ResourcesRoot(files_.Root()).string();
        world_.emplace(options);
        EventManager::Reset();
        engine::Graphics::InstallBackend<engine::NullRenderBackend>();
        world_->GetInput().SetScreen(720, 1280, 0.f);
        RegisterLevelScene(*world_, files_.Root(), true);
        LoadLevel();
    }
    // The world goes first, while the copied files still exist. EventManager is static and
    // outlives it, so it is reset afterwards to start the next test without this scene's
    // subscriptions.
    ~LevelSceneReloadTest() override {
        world_.reset();
        EventManager::Reset();
    }

    void Step(int frames) {
        for (int i = 0; i < frames; ++i) {
            world_->Step(kStep);
        }
    }
    // Serves for the first load and for every reload. Its two frames are only about 0.03 s of
    // stepped time, so a test that edits and calls this at once does not step through a poll
    // interval first.
    void LoadLevel() {
        world_->LoadScene(LevelScene::BuildIndex);
        Step(2);  // built at the end of the first frame, started in the second
    }
    fs::path File(const std::string& relative) const { return files_.File(relative); }
    void Edit(const std::string& relative, const std::string& pattern,
              const std::string& replacement) {
        files_.Edit(relative, pattern, replacement);
    }

    // Looked up anew at each call. A reference kept across LoadLevel could point into the data of
    // the scene before.
    static const LevelSO& FirstLevel() { return LevelManager::Instance()->Levels().front(); }
    // Compares the whole text, so a label that merely contains `text` does not count.
    static bool ShowsText(const std::string& text) {
        for (const engine::TextLabel* label : engine::FindObjectsOfType<engine::TextLabel>()) {
            if (label->Text() == text) {
                return true;
            }
        }
        return false;
    }

    // Declared before `world_`, so it is built first and destroyed last.
    engine::testing::DesignerFilesCopy files_;
    // Optional because it can be built only once the options hold the copy's path, and so the
    // destructor can end it early.
    std::optional<engine::World> world_;
};

TEST_F(LevelSceneReloadTest, ChangedLevelIsTakenAtTheNextLoadOnly) {
    ASSERT_EQ(FirstLevel().BlendShapes()[0].width, 30.f);
    Edit("levels/Level1.json", R"("width": 30)", R"("width": 100)");
    LogCapture log;
    Step(kPollFrames);
    EXPECT_EQ(FirstLevel().BlendShapes()[0].width, 30.f) << "the level in play stays";

    LoadLevel();
    EXPECT_EQ(FirstLevel().BlendShapes()[0].width, 100.f);
    EXPECT_TRUE(log.Contains(LogType::Log, "Reloaded " + File("levels/Level1.json").string()));
    EXPECT_EQ(log.Count(LogType::Error), 0) << log.Faults();
}

// Extra.json starts as a copy of Level1.json and goes to the front of the list. The second edit
// touches Extra.json alone, so a first width of 100 shows that a file added by a reload is watched
// as well.
TEST_F(LevelSceneReloadTest, LevelFileTheListNamesNowIsWatchedFromThen) {
    fs::copy_file(File("levels/Level1.json"), File("levels/Extra.json"));
    Edit("levels/levels.json", R"("Level1.json")", R"("Extra.json", "Level1.json")");
    LoadLevel();
    ASSERT_EQ(LevelManager::Instance()->Levels().size(), 31u);

    Edit("levels/Extra.json", R"("width": 30)", R"("width": 100)");
    LoadLevel();
    EXPECT_EQ(FirstLevel().BlendShapes()[0].width, 100.f);
}

TEST_F(LevelSceneReloadTest, ChangedInstallerIsTakenAtTheNextLoad) {
    Edit("installers/OverridesInstaller.json", R"("Coins": -1)", R"("Coins": 250)");
    LoadLevel();
    EXPECT_EQ(GameManager::Instance()->overridesInstaller.Coins, 250);
}

// One edit that must be refused. `fault` is joined directly to the file's path, so it starts with
// the colon that follows the path in the log.
struct BrokenChange {
    const char* name;
    const char* file;
    const char* pattern;
    const char* replacement;
    const char* fault;  // what the logged error says beside the file
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter; without it the
// struct would show as raw bytes.
void PrintTo(const BrokenChange& change, std::ostream* out) {
    *out << change.name;
}

// WithParamInterface is added instead of TestWithParam because the fixture already derives from
// Test.
class LevelSceneBrokenChangeTest : public LevelSceneReloadTest,
                                   public ::testing::WithParamInterface<BrokenChange> {};

TEST_P(LevelSceneBrokenChangeTest, KeepsTheDataBeforeAndLogsTheFault) {
    const BrokenChange& change = GetParam();
    const int coins = GameManager::Instance()->overridesInstaller.Coins;
    const size_t levels = LevelManager::Instance()->Levels().size();
    Edit(change.file, change.pattern, change.replacement);
    LogCapture log;
    LoadLevel();

    EXPECT_EQ(FirstLevel().BlendShapes()[0].width, 30.f);
    EXPECT_EQ(LevelManager::Instance()->Levels().size(), levels);
    EXPECT_EQ(GameManager::Instance()->overridesInstaller.Coins, coins);
    ASSERT_EQ(log.Count(LogType::Error), 1) << log.Faults();
    EXPECT_TRUE(log.Contains(LogType::Error, File(change.file).string() + change.fault))
        << log.Faults();
    EXPECT_TRUE(log.Contains(LogType::Error, "the data before stays")) << log.Faults();

    // A fresh capture, so the error of the first load is not counted. The file on disk is still
    // broken during this second load.
    LogCapture later;
    LoadLevel();
    EXPECT_EQ(later.Count(LogType::Error), 0) << "reported once, not at every load";
}

// The edits break different layers: 150 is valid JSON but refused as a value, while `,,` fails in
// the parser. `levels[1]` counts from zero, so it is the second entry. The names become part of
// the test names, so they must be unique and without spaces.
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
                      BrokenChange{"DamagedMaterials", "materials/ScenePatterns.json", R"(\{)",
                                   "[[", ": not valid JSON"}),
    [](const ::testing::TestParamInfo<BrokenChange>& paramInfo) { return paramInfo.param.name; });

TEST_F(LevelSceneReloadTest, LanguageFileChangeShowsAtOnceAndStaysForTheNextScene) {
    ASSERT_TRUE(ShowsText("Tap to start"));
    Edit("Resources/Lang/English.txt", "ui.tap_to_start=Tap to start",
         "ui.tap_to_start=Tap to begin now");
    // Listens through all three phases below, so the errors are checked with Contains and not by
    // count.
    LogCapture log;
    Step(kPollFrames);
    EXPECT_TRUE(ShowsText("Tap to begin now"));
    EXPECT_TRUE(
        log.Contains(LogType::Log, "Reloaded " + File("Resources/Lang/English.txt").string()));

    // Damaged: the texts before stay, now and in the scenes after.
    files_.Write("Resources/Lang/English.txt", "English;en;10;0\na=1\na=2\n");
    Step(kPollFrames);
    EXPECT_TRUE(log.Contains(LogType::Error, "English.txt\": line 3: key \"a\" repeated"))
        << log.Faults();
    EXPECT_EQ(LanguageManager::Instance()->GetValue("ui.tap_to_start"), "Tap to begin now");
    // The new scene's labels are filled while the file is still damaged, so the text can only come
    // from the data kept in memory.
    LoadLevel();
    EXPECT_TRUE(ShowsText("Tap to begin now"));

    // Every language file gone: the texts would show their keys, so they stay too.
    for (const fs::directory_entry& file : fs::directory_iterator(File("Resources/Lang"))) {
        fs::remove(file.path());
    }
    Step(kPollFrames);
    EXPECT_TRUE(log.Contains(LogType::Error, "Lang: holds no language file")) << log.Faults();
    EXPECT_TRUE(ShowsText("Tap to begin now"));
}

}  // namespace
