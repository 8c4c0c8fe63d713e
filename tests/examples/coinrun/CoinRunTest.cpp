// The coin run played to the end through the engine's input, headless: taps on the screens'
// buttons and swipes to change lane, frame by frame at 1/60 s.

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/core/Engine.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "examples/coinrun/CoinRunLevel.h"
#include "examples/coinrun/CoinRunScene.h"
#include "examples/coinrun/Runner.h"
#include "src/data/JsonAsset.h"
#include "src/economy/CoinsManager.h"
#include "src/economy/PurchasesManager.h"
#include "src/ui/menus/GUIManager.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

namespace {

class CoinRunTest : public ::testing::Test {
protected:
    explicit CoinRunTest(const std::string& language = "en")
        // No store file (an empty path keeps the store in memory), seed 1.
        : world_(engine::WorldOptions{
              .prefsPath = "",
              .resourcesRoot = CoinRunScene::ResourcesRoot(COINRUN_ASSETS).string(),
              .seed = 1,
          }) {
        world_.GetInput().SetScreen(720, 1280, 160.f);
        CoinRunScene::Register(world_, COINRUN_ASSETS, language);
        world_.LoadScene(CoinRunScene::kBuildIndex);
        Step(2);  // built at the end of the first frame, started in the second
    }

    // A played run logs no error and no warning.
    ~CoinRunTest() override {
        for (const engine::testing::CapturedLog& entry : log_.entries) {
            EXPECT_EQ(entry.type, engine::LogType::Log) << entry.message;
        }
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            world_.Step(1.f / 60.f);
        }
    }

    void TapOn(const char* name) {
        engine::GameObject* object = engine::GameObject::Find(name);
        ASSERT_NE(object, nullptr) << name;
        const engine::Vector2 at =
            object->GetComponent<engine::RectTransform>()->ScreenRect().Center();
        world_.GetInput().PointerDown(at);
        Step();
        world_.GetInput().PointerUp(at);
        Step();
    }

    // A swipe of 300 pixels across the middle of the screen, over three frames.
    void Swipe(float dx) {
        const engine::Vector2 from{360.f, 640.f};
        world_.GetInput().PointerDown(from);
        Step();
        world_.GetInput().PointerMove(from + engine::Vector2{dx / 2.f, 0.f});
        Step();
        world_.GetInput().PointerUp(from + engine::Vector2{dx, 0.f});
        Step();
    }

    void RunTo(float distance) {
        while (Runner::Instance()->Running() && Runner::Instance()->Distance() < distance) {
            Step();
        }
    }

    void RunToTheEnd() {
        for (int frame = 0; frame < 600 && Runner::Instance()->Running(); ++frame) {
            Step();
        }
        Step();  // the end screen opens in the frame the run ends
    }

    static bool IsOpen(const char* screen) { return Menus::GUIManager::GetUI(screen)->IsActive(); }
    static std::string Text(const char* name) {
        return engine::GameObject::Find(name)->GetComponent<engine::TextLabel>()->Text();
    }
    static int Coins() { return CoinsManager::Instance()->CoinsCount.Value(); }

    engine::testing::LogCapture log_;
    engine::World world_;
};

TEST_F(CoinRunTest, SwipesCollectEveryCoinThenTheImprovementDoublesThem) {
    EXPECT_TRUE(IsOpen("StartScreen"));
    EXPECT_FALSE(IsOpen("EndScreen"));
    TapOn("Play");
    ASSERT_TRUE(Runner::Instance()->Running());
    EXPECT_FALSE(IsOpen("StartScreen"));
    RunTo(12.f);
    Swipe(-300.f);  // to the left lane before the coins at 18 and 22
    EXPECT_EQ(Runner::Instance()->Lane(), -1);
    RunTo(24.f);
    Swipe(300.f);
    Swipe(300.f);  // to the right lane before 34 and 38
    EXPECT_EQ(Runner::Instance()->Lane(), 1);
    RunTo(40.f);
    Swipe(-300.f);  // back to the middle before 50
    RunToTheEnd();
    EXPECT_TRUE(IsOpen("EndScreen"));
    EXPECT_EQ(Text("Result"), "Coins collected: 7");
    EXPECT_EQ(Coins(), 7);
    EXPECT_EQ(Runner::Instance()->BestRun.Value(), 7);

    // A second run without a swipe keeps to the middle lane: 3 coins, 10 in all.
    TapOn("Again");
    Step();
    EXPECT_TRUE(IsOpen("StartScreen"));
    TapOn("Play");
    RunToTheEnd();
    EXPECT_EQ(Coins(), 10);
    EXPECT_EQ(Runner::Instance()->BestRun.Value(), 7);

    // The improvement costs 10; bought, each coin is worth 2.
    TapOn("Again");
    Step();
    TapOn("Buy");
    EXPECT_EQ(PurchasesManager::Instance()->Improvement0Level.Value(), 1);
    EXPECT_EQ(Coins(), 0);
    TapOn("Play");
    RunToTheEnd();
    EXPECT_EQ(Text("Result"), "Coins collected: 6");
    EXPECT_EQ(Coins(), 6);
}

TEST_F(CoinRunTest, TheBuyButtonIsOffUntilTheBalanceReachesThePrice) {
    TapOn("Buy");
    EXPECT_EQ(PurchasesManager::Instance()->Improvement0Level.Value(), 0);
    EXPECT_EQ(Coins(), 0);
}

class CoinRunFrenchTest : public CoinRunTest {
protected:
    CoinRunFrenchTest() : CoinRunTest("fr") {}
};

TEST_F(CoinRunFrenchTest, ScreensSpeakTheChosenLanguage) {
    EXPECT_EQ(Text("Caption"), "Jouer");  // the first button's label
    TapOn("Play");
    RunToTheEnd();
    EXPECT_EQ(Text("Result"), "Pièces ramassées : 3");
}

TEST(CoinRunLevel, NamesTheWrongValue) {
    engine::testing::TempDir dir;
    const auto file = dir.Path() / "Level1.json";
    std::ofstream(file) << R"({"length": 20, "speed": 5, "coins": [{"lane": 2, "at": 3}]})";
    try {
        LoadCoinRunLevel(file);
        FAIL() << "a lane of 2 was accepted";
    } catch (const AssetError& error) {
        EXPECT_NE(
            std::string(error.what()).find("coins[0].lane: expected a lane of -1, 0 or 1, got 2"),
            std::string::npos)
            << error.what();
    }
}

}  // namespace
