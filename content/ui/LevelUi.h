#pragma once
// The UI of the level scene, authored at a 720 x 1280 portrait reference resolution that
// always fits inside the screen (ScreenFit), anchored to the screen's edges clear of the
// character's face (UiLayout.h):
//
//   Canvas (CanvasScaler, ScreenFit)   draw order, back to front:
//     GameplayMenu             play screen (hidden): level label, match slider, done button,
//                              the reference face preview
//     StartGameMenu            start screen (shown): full-screen tap-to-start area, level bar,
//                              level label, progress bar, the two improvement buttons,
//                              the sound and vibration toggles
//     EndGameWinMenu           win screen (hidden): title, emoji, "Match N%", NextLevelPanel
//     EndGameLoseMenu          lose screen (hidden)
//     ReviveMenu               revive screen (hidden) with its countdown
//     PlayerController         UiPlayerController (always on, so it hears OnStartGame)
//     MoneyPanel               coin icon and the balance (MoneyText): over every screen
//     Coins                    where flying coins appear; CoinsPool parks them
//   EventSystem, GUIManager (the five screens pre-registered), CoinsTakeUIManager
//
// The scene must also hold the managers the widgets ask for: GameManager, LevelManager,
// LanguageManager, CoinsManager and PurchasesManager. Call it from the scene's builder; it
// also works outside one (the menu manager wakes last, once its list is filled).

#include "engine/core/Ref.h"
#include "engine/ui/FontAsset.h"

namespace engine {
class Button;
class Canvas;
class EventSystem;
class GameObject;
class Image;
class Slider;
class SpawnPool;
class TextLabel;
class Texture;
}  // namespace engine
namespace Menus {
class GUIManager;
}
struct ArtInstaller;
class AnswerPrecent;
class CoinsTakeUIManager;
class EmojiSetter;
class EndGameLoseMenu;
class EndGameWinMenu;
class GameplayMenu;
class ImprovementBuyButton;
class LevelBar;
class LevelText;
class NextLevelPanel;
class ProgressBar;
class ReviveMenu;
class ReviveTimer;
class SettingToggle;
class StartGameMenu;
class TapToStartButton;
class UiPlayerController;

// The showcase scene's build index (content/showcase, which builds on this library): the
// start screen of debug builds has a button that opens it.
inline constexpr int ShowcaseSceneIndex = 1;

struct LevelUi {
    engine::Ref<engine::Canvas> canvas;
    engine::Ref<engine::EventSystem> eventSystem;
    engine::Ref<Menus::GUIManager> guiManager;

    engine::Ref<StartGameMenu> startGameMenu;
    engine::Ref<TapToStartButton> tapToStart;
    engine::Ref<LevelBar> levelBar;
    engine::Ref<LevelText> levelText;
    engine::Ref<ProgressBar> progressBar;
    engine::Ref<ImprovementBuyButton> improvementButtons[2];
    engine::Ref<SettingToggle> soundToggle;
    engine::Ref<SettingToggle> vibrationToggle;

    engine::Ref<GameplayMenu> gameplayMenu;
    engine::Ref<UiPlayerController> playerController;
    engine::Ref<engine::Slider> matchSlider;
    engine::Ref<engine::Image> matchSliderFill;
    engine::Ref<engine::GameObject> doneButton;
    // The reference face: its sprite's texture is the reference face's render texture (set
    // with ShowReferenceFace once the level has made it).
    engine::Ref<engine::Image> referenceFacePreview;

    engine::Ref<EndGameWinMenu> winMenu;
    engine::Ref<engine::TextLabel> winTitle;
    engine::Ref<EmojiSetter> winEmoji;
    engine::Ref<AnswerPrecent> answerPrecent;
    engine::Ref<NextLevelPanel> nextLevelPanel;
    engine::Ref<engine::Button> doubleButton;
    engine::Ref<engine::Button> noThanksButton;
    engine::Ref<engine::Button> continueButton;

    engine::Ref<EndGameLoseMenu> loseMenu;
    engine::Ref<engine::Button> loseNextButton;
    engine::Ref<EmojiSetter> loseEmoji;
    engine::Ref<ReviveMenu> reviveMenu;
    engine::Ref<ReviveTimer> reviveTimer;

    engine::Ref<engine::TextLabel> moneyText;
    engine::Ref<CoinsTakeUIManager> coinsTakeUIManager;
    engine::Ref<engine::SpawnPool> coinsPool;
};

// The end screens' emoji come from `art`'s lists, made into sprites here.
LevelUi BuildLevelUi(const ArtInstaller& art, const engine::FontRef& font);
LevelUi BuildLevelUi(const ArtInstaller& art);  // with the default font

// Shows `texture` (a render texture of the reference face) in the preview image.
void ShowReferenceFace(engine::Image& preview, const engine::Texture& texture);
