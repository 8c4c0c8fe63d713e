// The screens' own rules, on the level scene's UI.

#include <gmock/gmock.h>

#include <cmath>
#include <set>
#include <string>
#include <utility>

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextLabel.h"
#include "src/economy/CoinMover.h"
#include "src/sculpting/AnswerPrecent.h"
#include "src/ui/menus/GUIManager.h"
#include "src/ui/screens/EndGameLoseMenu.h"
#include "src/ui/screens/EndGameWinMenu.h"
#include "src/ui/screens/GameplayMenu.h"
#include "src/ui/screens/NextLevelPanel.h"
#include "src/ui/screens/ReviveMenu.h"
#include "src/ui/screens/ReviveTimer.h"
#include "src/ui/screens/StartGameMenu.h"
#include "src/ui/screens/TapToStartButton.h"
#include "src/ui/screens/UiPlayerController.h"
#include "src/ui/widgets/EmojiSetter.h"
#include "tests/ui/screens/LevelSceneFixture.h"

namespace ui_test {
namespace {

using Menus::GUIManager;
using ::testing::Contains;
using ::testing::UnorderedElementsAre;

class Screens : public LevelSceneFixture {};

// Shows that losing the controller during the two-second wait cancels the Done button for good,
// instead of only delaying it.
TEST_F(Screens, TheDoneButtonStaysHiddenWhenTheControllerGoesBeforeTwoSeconds) {
    Tap(kOpenArea);
    StepSeconds(1.f);
    // One second of the wait has passed here. The 1.5 s below carry the clock past two seconds
    // while the controller is inactive, and the last second shows that its return does not take
    // the wait up again.
    ui.playerController->GetGameObject().SetActive(false);
    StepSeconds(1.5f);
    ui.playerController->GetGameObject().SetActive(true);
    StepSeconds(1.f);

    EXPECT_TRUE(ui.matchSlider->GetGameObject().ActiveSelf());
    EXPECT_FALSE(ui.doneButton->ActiveSelf());
}

TEST_F(Screens, TapToStartCanRemoveItselfOrIgnorePresses) {
    // With presses on pointer down ignored, a tap on the open area must leave the start menu open.
    ui.tapToStart->SetOnPointerDown(false);
    Tap(kOpenArea);
    EXPECT_TRUE(ui.startGameMenu->IsActive());

    ui.tapToStart->SetDestroyScript(true);
    // Taken before the click: once the component has destroyed itself, ui.tapToStart no longer
    // leads to its object.
    engine::GameObject& area = ui.tapToStart->GetGameObject();
    // Called directly, because pointer presses are still switched off from the first half of the
    // test.
    ui.tapToStart->OnClick();
    Step();
    EXPECT_TRUE(ui.gameplayMenu->IsActive());
    EXPECT_FALSE(ui.tapToStart);  // the component went, its object stays
    EXPECT_FALSE(area.IsDestroying());
}

TEST_F(Screens, WinTitlesAreTheFirstTwoOfThreeAtRandom) {
    std::set<std::string> titles;
    // If both titles are equally likely, 40 rounds miss one of them with a chance of about 2 in
    // 10^12. A third title drawn one time in three would stay unseen with a chance of about 1 in
    // 10^7.
    for (int i = 0; i < 40; ++i) {
        GUIManager::Open<EndGameWinMenu>();
        titles.insert(ui.winTitle->Text());
        GUIManager::Close<EndGameWinMenu>();
    }
    // The set has dropped the repeats, so this asks for both titles and rejects any other.
    EXPECT_THAT(titles, UnorderedElementsAre("Perfect!", "Amazing!"));
}

TEST_F(Screens, WithoutRandomizeTheWinTitleKeepsItsSceneText) {
    // Both calls come before Open: the title is read right after it, without a frame in between,
    // so whatever Open does to the text is already done.
    ui.winMenu->SetRandomize(false);
    ui.winTitle->SetText("Scene title");

    GUIManager::Open<EndGameWinMenu>();

    EXPECT_EQ(ui.winTitle->Text(), "Scene title");
    EXPECT_EQ(ui.answerPrecent->GetComponent<engine::TextLabel>()->Text(), "Match 0%");
}

TEST_F(Screens, WithoutAdsThePanelOffersOnlyContinueFromItsFirstFrame) {
    ui.nextLevelPanel->SetEnableAds(false);
    GUIManager::Open<EndGameWinMenu>();
    Step();

    EXPECT_TRUE(ui.continueButton->GetGameObject().ActiveSelf());
    EXPECT_FALSE(ui.doubleButton->GetGameObject().ActiveSelf());
    EXPECT_FALSE(ui.noThanksButton->GetGameObject().ActiveSelf());
}

// The coins appear around the panel's spawn marker on screen, whatever the screen's size.
TEST_F(Screens, RewardCoinsAppearAroundTheSpawnMarkerOnAnyScreen) {
    // The first two screens share the 9:16 shape and differ only in scale; the third is as wide as
    // the first but taller, which changes the shape.
    const engine::Vector2 screens[] = {{720.f, 1280.f}, {1080.f, 1920.f}, {720.f, 1560.f}};
    for (const engine::Vector2 screen : screens) {
        SCOPED_TRACE(screen.x);
        SCOPED_TRACE(screen.y);
        world.GetInput().SetScreen(static_cast<int>(screen.x), static_cast<int>(screen.y), 0.f);
        GUIManager::Open<EndGameWinMenu>();
        Step();
        ui.nextLevelPanel->ShowContinue(false);
        // The marker is found as the panel's first child, so reordering the children in the scene
        // breaks this test.
        const engine::Vector3 marker = ui.nextLevelPanel->GetTransform().GetChild(0).Position();
        const float scale = ui.canvas->ScaleFactor();
        TapOn(*ui.doubleButton);
        const std::vector<CoinMover*> coins = engine::FindObjectsOfType<CoinMover>();
        // An assert, because with no coins the loop below would pass without checking anything.
        // Coins left over from the previous screen size would push the count past ten.
        ASSERT_EQ(coins.size(), 10u);
        for (const CoinMover* coin : coins) {
            // A coin has flown at most two frames since it appeared; radius 150 canvas units.
            const engine::Vector3 at = coin->GetTransform().Position();
            // Speed is in canvas units per second and a frame is 1/60 s. At a speed of 600 the
            // reach is 150 + 20 = 170 units, which a scale factor of 1.5 turns into 255 on screen.
            const float reach = (150.f + 2.f * coin->Speed() / 60.f) * scale;
            // Each axis is checked by itself, so the coins are held to a square around the marker,
            // slightly looser than the circle they appear in.
            EXPECT_LE(std::fabs(at.x - marker.x), reach);
            EXPECT_LE(std::fabs(at.y - marker.y), reach);
        }
        StepSeconds(3.f);  // every coin lands and goes back to the pool
        GUIManager::Close<EndGameWinMenu>();
    }
}

TEST_F(Screens, EmptyPanelButtonsAreSkipped) {
    // Two empty references stand before ShowContinue, which must pass over both and still switch
    // on the button that is left.
    ui.nextLevelPanel->SetDoubleButton({});
    ui.nextLevelPanel->SetNoThanksButton({});
    ui.nextLevelPanel->ShowContinue(true);
    EXPECT_TRUE(ui.continueButton->GetGameObject().ActiveSelf());
}

// The end screens' emoji are made when the scene is built: the game's lists, emptied after
// that, no longer matter. Each one appears in the frame after its screen opens.
TEST_F(Screens, EndScreensShowTheEmojiMadeWhenTheSceneWasBuilt) {
    struct Case {
        const char* screen;
        engine::Ref<EmojiSetter> emoji;
        std::vector<std::string> list;
    };
    // A separate copy of the lists, so the expected names survive the emptying of the game's own
    // lists below.
    const ArtInstaller art = TestArt();
    const Case cases[] = {{"EndGameWinMenu", ui.winEmoji, art.PositiveEmoji},
                          {"EndGameLoseMenu", ui.loseEmoji, art.NegativeEmoji}};
    // From here on, a screen that still looked up its emoji on opening would find none.
    GameManager::Instance()->artInstaller = {};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        const engine::Image& image = *c.emoji->GetComponent<engine::Image>();
        GUIManager::Open(c.screen, false);
        EXPECT_FALSE(image.Sprite());
        Step();
        ASSERT_TRUE(image.Sprite());
        // Which emoji is shown is not fixed, so the test can only ask that it comes from the right
        // list.
        EXPECT_THAT(c.list, Contains(image.Sprite()->textureName));
        EXPECT_EQ(image.Sprite()->name, image.Sprite()->textureName);
        EXPECT_EQ(image.Sprite()->pixelSize, engine::Vector2(120.f, 120.f));
        GUIManager::Close(c.screen);
    }
    // The emptied lists must not leave a fault in the log either.
    EXPECT_EQ(log.Faults(), "");
}

// Each way back to the level scene, pressed on screen.
TEST_F(Screens, NoThanksAndTheLoseScreenLoadTheLevelSceneAgain) {
    GUIManager::Open<EndGameWinMenu>();
    Step();
    TapOn(*ui.noThanksButton);
    Step();
    // The scene's first load counts as 1, so each press must add exactly one; a press that loaded
    // the scene twice would also fail here.
    EXPECT_EQ(loads, 2);

    GUIManager::Open<EndGameLoseMenu>();
    Step();
    TapOn(*ui.loseNextButton);
    Step();
    EXPECT_EQ(loads, 3);
}

// The revive countdown, opened as a menu: 5 seconds.
class Revive : public LevelSceneFixture {
protected:
    Revive() {
        GUIManager::Open<ReviveMenu>();
        Step();
        // The delegate is tied to the timer, while the lambda holds a plain pointer to this
        // fixture's counter. Listening starts after the first frame, long before the five seconds
        // can run out.
        ui.reviveTimer->OnTimerEnded.Add(
            engine::Delegate<void()>::Owned(*ui.reviveTimer, [ended = &ended] { ++*ended; }));
    }

    const std::string& Text() const { return TimeLabel().Text(); }
    // Finds the label through the child's name; Fill() does the same for the image, so renaming
    // either child in the scene breaks these tests.
    engine::TextLabel& TimeLabel() const {
        return *ui.reviveTimer->GetGameObject()
                    .GetTransform()
                    .Find("TimeText")
                    ->GetGameObject()
                    .GetComponent<engine::TextLabel>();
    }
    float Fill() const {
        return ui.reviveTimer->GetGameObject()
            .GetTransform()
            .Find("Fill")
            ->GetGameObject()
            .GetComponent<engine::Image>()
            ->FillAmount();
    }

    int ended = 0;
};

TEST_F(Revive, ShowsTheWholeSecondsLeftRoundedUp) {
    EXPECT_EQ(Text(), "5");
    StepSeconds(2.7f);  // 2.3 s left
    EXPECT_EQ(Text(), "3");
    // The fill is the share of time left, 2.3 / 5 = 0.46. The tolerance of 0.01 equals 0.05 s, or
    // three frames.
    EXPECT_NEAR(Fill(), 2.3f / 5.f, 0.01f);
    StepSeconds(1.8f);  // 0.5 s left
    EXPECT_EQ(Text(), "1");

    // Runs half a second past the end: the time must stop at zero, giving an exact "0" and an
    // empty fill.
    StepSeconds(1.f);
    EXPECT_EQ(Text(), "0");
    EXPECT_EQ(Fill(), 0.f);
    EXPECT_TRUE(ui.reviveTimer->IsEnded());
    // A further second after the end shows that the event fires once and not in every frame that
    // finds the timer at zero.
    StepSeconds(1.f);
    EXPECT_EQ(ended, 1);
}

TEST_F(Revive, AStopHoldsTheTimeAndARestartKeepsTheStop) {
    StepSeconds(1.f);
    ui.reviveTimer->StopTimer();
    const float left = ui.reviveTimer->TimeLeft();
    StepSeconds(2.f);
    // Compared exactly: a stopped timer must not lose even a fraction of a frame.
    EXPECT_EQ(ui.reviveTimer->TimeLeft(), left);

    // Restarting puts the full five seconds back but does not lift the stop, so they are still
    // untouched a second later. Only ResumeTimer lets them run.
    ui.reviveTimer->RestartTimer();
    StepSeconds(1.f);
    EXPECT_EQ(ui.reviveTimer->TimeLeft(), 5.f);
    EXPECT_EQ(Text(), "5");

    ui.reviveTimer->ResumeTimer();
    StepSeconds(1.f);
    // The tolerance is a little more than one frame, 1/60 s or about 0.017.
    EXPECT_NEAR(ui.reviveTimer->TimeLeft(), 4.f, 0.02f);
}

TEST_F(Revive, ReopeningTheScreenRestartsTheCountdown) {
    StepSeconds(6.f);
    // Without a timer that has really ended, the reopening below would prove nothing.
    ASSERT_TRUE(ui.reviveTimer->IsEnded());
    GUIManager::Close<ReviveMenu>();
    GUIManager::Open<ReviveMenu>();

    // No frame is stepped after Open, so the reset has to happen during the opening itself.
    EXPECT_FALSE(ui.reviveTimer->IsEnded());
    EXPECT_EQ(Text(), "5");
}

// Past 100 seconds there is no cached number string: the decimal text is shown instead.
TEST_F(Revive, CountdownsPastAHundredSecondsShowTheirNumber) {
    ui.reviveTimer->SetInitialTime(150.f);
    ui.reviveTimer->RestartTimer();
    EXPECT_EQ(Text(), "150");
    // 150 - 49.5 leaves 100.5 s, rounded up to 101. One more second leaves 99.5 s, which shows 100
    // and so crosses back into the cached strings.
    StepSeconds(49.5f);
    EXPECT_EQ(Text(), "101");
    StepSeconds(1.f);
    EXPECT_EQ(Text(), "100");
}

// A start outside what the label can show is held at its edge.
TEST_F(Revive, StartsOutsideTheShownRangeAreClamped) {
    // Converting a float that does not fit an int, or a NaN, is undefined in C++, so the limits
    // must apply before the conversion. 3e9 lies above the largest int, 2147483647. NaN needs its
    // own case because every ordered comparison with it is false.
    const std::pair<float, const char*> cases[] = {
        {3e9f, "2147483647"}, {-2.5f, "0"}, {std::nanf(""), "0"}, {0.f, "0"}};
    for (const auto& [start, shown] : cases) {
        SCOPED_TRACE(start);
        ui.reviveTimer->SetInitialTime(start);
        // The new start is set first and the restart then puts it on the label at once, without a
        // frame.
        ui.reviveTimer->RestartTimer();
        EXPECT_EQ(Text(), shown);
    }
}

}  // namespace
}  // namespace ui_test
