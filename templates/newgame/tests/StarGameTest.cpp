// The star game played headless through the engine's input, frame by frame at 1/60 s: taps on
// the buttons and on the falling star, the round's timer, the win screen, the best score kept
// in the store for the next run, and the second language.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "StarGame.h"
#include "StarRound.h"
#include "engine/core/Engine.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"

namespace {

class StarGameTest : public ::testing::Test {
protected:
    // A world as the headless host makes it: a store file of the test's own, seed 1.
    void Open(const std::string& language = "en") {
        world_.reset();
        world_ = std::make_unique<engine::World>(engine::WorldOptions{
            .prefsPath = prefsPath_.string(),
            .resourcesRoot = StarGame::ResourcesRoot(STARGAME_ASSETS).string(),
            .seed = 1,
        });
        world_->GetInput().SetScreen(720, 1280, 160.f);
        StarGame::Register(*world_, language);
        world_->LoadScene(StarGame::BuildIndex);
        Step(2);  // built at the end of the first frame, started in the second
    }

    void TearDown() override {
        world_.reset();
        std::filesystem::remove(prefsPath_);
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            world_->Step(1.f / 60.f);
        }
    }

    // A press and a release on the middle of the named element, as a finger would.
    void TapOn(const char* name) {
        engine::GameObject* object = engine::GameObject::Find(name);
        ASSERT_NE(object, nullptr) << name;
        const engine::Vector2 at =
            object->GetComponent<engine::RectTransform>()->ScreenRect().Center();
        world_->GetInput().PointerDown(at);
        Step();
        world_->GetInput().PointerUp(at);
        Step();
    }

    std::string TextOf(const char* name) {
        engine::GameObject* object = engine::GameObject::Find(name);
        return object ? object->GetComponent<engine::TextLabel>()->Text()
                      : "(no " + std::string(name) + ")";
    }

    StarRound& Round() { return *engine::FindObjectOfType<StarRound>(); }

    // One store per case, in the folder the test runs in (ctest's: the build folder).
    std::filesystem::path prefsPath_ =
        std::string("stargame-test-") +
        ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".prefs";
    std::unique_ptr<engine::World> world_;
};

TEST_F(StarGameTest, TappedStarsScoreAndTheBestScoreOutlivesTheRun) {
    Open();
    EXPECT_EQ(TextOf("Best"), "Best: 0");
    TapOn("Play");
    ASSERT_TRUE(Round().Playing());
    for (int i = 0; i < 3; ++i) {
        TapOn("Star");
    }
    EXPECT_EQ(Round().Score(), 3);

    Step(static_cast<int>(StarRound::RoundSeconds * 60.f));  // the timer ends the round
    EXPECT_FALSE(Round().Playing());
    EXPECT_EQ(TextOf("Result"), "Stars caught: 3");
    EXPECT_EQ(Round().BestScore.Value(), 3);

    Open();  // the next run reads the store
    EXPECT_EQ(TextOf("Best"), "Best: 3");
}

TEST_F(StarGameTest, AStarNotTappedFallsAgainFromTheTop) {
    Open();
    TapOn("Play");
    auto& star = *engine::GameObject::Find("Star")->GetComponent<engine::RectTransform>();
    const int fallFrames = static_cast<int>(StarRound::FallSeconds * 60.f);
    Step(fallFrames - 4);
    EXPECT_LT(star.AnchoredPosition().y, -400.f);  // near the bottom
    Step(8);
    EXPECT_GT(star.AnchoredPosition().y, 300.f);  // falling again from the top
    EXPECT_EQ(Round().Score(), 0);
}

TEST_F(StarGameTest, FrenchShowsFrenchTexts) {
    Open("fr");
    EXPECT_EQ(TextOf("Best"), "Record : 0");
    TapOn("Play");
    Step(static_cast<int>(StarRound::RoundSeconds * 60.f));
    EXPECT_EQ(TextOf("Result"), "Étoiles attrapées : 0");
}

}  // namespace
