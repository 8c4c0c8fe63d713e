// One level as the player sees it, from the start screen to the next level's start screen.

#include <gmock/gmock.h>

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextLabel.h"
#include "src/economy/CoinMover.h"
#include "src/framework/EventManager.h"
#include "src/sculpting/AnswerPrecent.h"
#include "src/ui/screens/EndGameWinMenu.h"
#include "src/ui/screens/GameplayMenu.h"
#include "src/ui/screens/StartGameMenu.h"
#include "src/ui/screens/UiPlayerController.h"
#include "src/ui/widgets/LevelText.h"
#include "tests/ui/screens/LevelSceneFixture.h"

namespace ui_test {
namespace {

using ::testing::AnyOf;

// Counts the raises of a hub event while the canvas lives.
struct Counter {
    int count = 0;
    engine::Delegate<void()> For(const engine::Object& owner) {
        return engine::Delegate<void()>::Owned(owner, [self = this] { ++self->count; });
    }
};

class LevelFlow : public LevelSceneFixture {};

TEST_F(LevelFlow, FromTheStartScreenToTheNextLevel) {
    // 1. As the scene was saved: the start screen, nothing of the play screen.
    EXPECT_TRUE(ui.startGameMenu->IsActive());
    EXPECT_FALSE(ui.gameplayMenu->IsActive());
    EXPECT_FALSE(ui.matchSlider->GetGameObject().ActiveSelf());
    EXPECT_FALSE(ui.doneButton->ActiveSelf());
    EXPECT_EQ(ui.levelText->GetComponent<engine::TextLabel>()->Text(), "Level 1");
    Counter started, done;
    EventManager::OnStartGame().Subscribe(started.For(*ui.canvas));
    EventManager::OnClickDoneButton().Add(done.For(*ui.canvas));

    // 2. A press on the tap-to-start area starts play.
    world.GetInput().PointerDown(kOpenArea);
    Step();
    EXPECT_FALSE(ui.startGameMenu->IsActive());
    EXPECT_TRUE(ui.gameplayMenu->IsActive());
    EXPECT_EQ(started.count, 1);
    world.GetInput().PointerUp(kOpenArea);
    Step();

    // 3. The slider at once, the done button two seconds later.
    EXPECT_TRUE(ui.matchSlider->GetGameObject().ActiveSelf());
    EXPECT_FALSE(ui.doneButton->ActiveSelf());
    StepSeconds(1.9f);
    EXPECT_FALSE(ui.doneButton->ActiveSelf());
    StepSeconds(0.15f);
    EXPECT_TRUE(ui.doneButton->ActiveSelf());

    // 4. Sculpting reports the match.
    EventManager::OnSliderValueChange().Invoke(42.f, engine::Color::Red());
    EXPECT_FLOAT_EQ(ui.matchSlider->Value(), 42.f);
    EXPECT_EQ(ui.matchSliderFill->Color(), engine::Color::Red());

    // 5. The done button asks to finish the level.
    TapOn(*ui.doneButton->GetComponent<engine::Button>());
    EXPECT_EQ(done.count, 1);

    // 6. The camera's final move takes the controls away.
    EventManager::OnFinalMoveCam().Invoke();
    EXPECT_FALSE(ui.matchSlider->GetGameObject().ActiveSelf());
    EXPECT_FALSE(ui.doneButton->ActiveSelf());

    // 7. The level ends: the win screen over the play screen.
    LevelManager::Instance()->EndLevel({true, 87.4f});
    EXPECT_TRUE(ui.winMenu->IsActive());
    EXPECT_TRUE(ui.gameplayMenu->IsActive());
    EXPECT_EQ(ui.answerPrecent->GetComponent<engine::TextLabel>()->Text(), "Match 87%");
    EXPECT_THAT(ui.winTitle->Text(), AnyOf("Perfect!", "Amazing!"));
    Step(2);  // the level counters advance two frames after the end

    // 8. Double: ten coins fly, worth nothing, and only continue remains.
    TapOn(*ui.doubleButton);
    EXPECT_EQ(engine::FindObjectsOfType<CoinMover>().size(), 10u);
    EXPECT_FALSE(ui.doubleButton->GetGameObject().ActiveSelf());
    EXPECT_FALSE(ui.noThanksButton->GetGameObject().ActiveSelf());
    EXPECT_TRUE(ui.continueButton->GetGameObject().ActiveSelf());
    StepSeconds(2.f);
    EXPECT_TRUE(engine::FindObjectsOfType<CoinMover>().empty());  // all arrived, back in the pool
    EXPECT_EQ(CoinsManager::Instance()->CoinsCount.Value(), 0);

    // 9. Continue loads the level scene again, at the next level.
    TapOn(*ui.continueButton);
    Step();
    EXPECT_EQ(loads, 2);
    EXPECT_TRUE(ui.startGameMenu->IsActive());
    EXPECT_FALSE(ui.gameplayMenu->IsActive());
    EXPECT_EQ(ui.levelText->GetComponent<engine::TextLabel>()->Text(), "Level 2");
}

}  // namespace
}  // namespace ui_test
