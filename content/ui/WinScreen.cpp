/*
 * Builds the hidden screen for a won level: a title, an emoji beside the face, the match result
 * and a panel of buttons at the bottom. The vertical positions build on one another through the
 * constants below, so a changed button size moves the result panel too. NextLevelPanel receives
 * the clicks of its three buttons, while EndGameWinMenu on the root is given the title and the
 * match result. LevelUi collects the parts for the rest of the game.
 */
#include "content/ui/LevelUiParts.h"
#include "content/ui/UiLayout.h"
#include "content/uikit/UiFactory.h"
#include "content/uikit/UiPalette.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "src/sculpting/AnswerPrecent.h"
#include "src/ui/screens/EndGameWinMenu.h"
#include "src/ui/screens/NextLevelPanel.h"
#include "src/ui/screens/ScreenTextKeys.h"
#include "src/ui/widgets/EmojiSetter.h"

namespace LevelUiParts {

namespace {
using namespace UiLayout;

// Distance from the canvas's bottom edge to the panel; the match result above is stacked from the
// same value.
constexpr float kPanelBottom = 60.f;
constexpr engine::Vector2 kMainButtonSize{460.f, 130.f};
constexpr engine::Vector2 kNoThanksSize{320.f, 90.f};
constexpr float kButtonGap = 20.f;

// Uses the anchor as the pivot too, with no offset, so the button sits flush against that edge of
// the panel. The gap between two buttons therefore comes from the panel's height, not from their
// positions.
engine::Button& PanelButton(engine::Transform& panel, const char* name, engine::Vector2 anchor,
                            engine::Vector2 size, engine::Color color, const char* captionKey,
                            float fontSize, const engine::FontRef& font) {
    engine::RectTransform& rect = UiFactory::Element(name, panel, anchor, anchor, {0.f, 0.f}, size);
    return UiFactory::AddButton(rect, color, captionKey, font, fontSize);
}

// At the bottom: double (or continue, in its place) over no thanks.
void BuildNextLevelPanel(engine::Transform& menu, const engine::FontRef& font, LevelUi& ui) {
    // 130 + 20 + 90 = 240 units: one button flush at the top and one at the bottom leave exactly
    // the gap of 20.
    constexpr float kHeight = kMainButtonSize.y + kButtonGap + kNoThanksSize.y;
    engine::RectTransform& rect = UiFactory::Element(
        "NextLevelPanel", menu, Bottom, Bottom, {0.f, kPanelBottom}, {kMainButtonSize.x, kHeight});
    engine::Transform& parent = rect.GetTransform();
    // First child: where the reward coins appear, in the middle of the double button.
    UiFactory::Element("CoinsSpawnPoint", parent, Top, Centre, {0.f, -kMainButtonSize.y / 2.f},
                       {10.f, 10.f});
    engine::Button& doubleButton =
        PanelButton(parent, "DoubleButton", Top, kMainButtonSize, UiPalette::Accent,
                    ScreenTextKeys::Double, UiPalette::HeadingSize, font);
    engine::Button& noThanks =
        PanelButton(parent, "NoThanksButton", Bottom, kNoThanksSize, UiPalette::Neutral,
                    ScreenTextKeys::NoThanks, UiPalette::BodySize, font);
    // Same place and size as the double button, and created later, so it would cover that button
    // if both were active.
    engine::Button& continueButton =
        PanelButton(parent, "ContinueButton", Top, kMainButtonSize, UiPalette::Positive,
                    ScreenTextKeys::Continue, UiPalette::HeadingSize, font);
    // Only the object is switched off; the component stays reachable, so its click can still be
    // bound below.
    continueButton.GetGameObject().SetActive(false);

    auto& panel = rect.GetGameObject().AddComponent<NextLevelPanel>();
    // The panel gets the objects, which it can show and hide, while the clicks are bound on the
    // Button components.
    panel.SetDoubleButton(&doubleButton.GetGameObject());
    panel.SetNoThanksButton(&noThanks.GetGameObject());
    panel.SetContinueButton(&continueButton.GetGameObject());
    // The delegates hold a plain pointer to the panel component, which sits on the parent object
    // of all three buttons.
    doubleButton.OnClick().Add(
        engine::Delegate<void()>::Bind<&NextLevelPanel::DoubleClick>(&panel));
    noThanks.OnClick().Add(engine::Delegate<void()>::Bind<&NextLevelPanel::NoClick>(&panel));
    continueButton.OnClick().Add(
        engine::Delegate<void()>::Bind<&NextLevelPanel::ContinueClick>(&panel));

    ui.nextLevelPanel = &panel;
    ui.doubleButton = &doubleButton;
    ui.noThanksButton = &noThanks;
    ui.continueButton = &continueButton;
}

}  // namespace

// The finished face stays in sight: the title between the play screen's second row and the
// face, the emoji beside the face, the match over the panel's buttons. Nothing dims the level.
void BuildWinScreen(engine::Transform& canvas, const engine::FontRef& font, const ArtInstaller& art,
                    LevelUi& ui) {
    engine::RectTransform& menu = UiFactory::HiddenStretch("EndGameWinMenu", canvas);
    UiFactory::AddImage(menu, UiPalette::Invisible, {}, true);  // holds the presses off the level
    engine::Transform& parent = menu.GetTransform();

    // Covers 350 to 450 units from the top: the play screen's reference caption ends at 332 and
    // the seated face starts no higher than 540. The text is left empty here and the label is
    // passed to the win menu.
    engine::TextLabel& title = UiFactory::AddLabel(
        UiFactory::Element("Title", parent, Top, Top, {0.f, -350.f}, {660.f, 100.f}), "", font,
        UiPalette::TitleSize, UiPalette::Text);
    engine::RectTransform& emoji = UiFactory::Element(
        "Emoji", parent, BesideSeatedFace, Left, {BesideSeatedFaceOffset, 0.f}, {120.f, 120.f});
    UiFactory::AddImage(emoji, engine::Color::White());
    auto& emojiSetter = emoji.GetGameObject().AddComponent<EmojiSetter>();
    emojiSetter.SetIsPositive(true);
    emojiSetter.Prepare(art);  // the screen is hidden: the setter starts in a play frame

    // 60 + 130 + 20 + 90 + 20 = 320, one gap above the button panel's top at 300. With its height
    // of 100 the result ends at 420, below the 520 where the face may begin.
    constexpr float kAnswerBottom =
        kPanelBottom + kMainButtonSize.y + kButtonGap + kNoThanksSize.y + kButtonGap;
    engine::RectTransform& answerPanel = UiFactory::Element("AnswerPanel", parent, Bottom, Bottom,
                                                            {0.f, kAnswerBottom}, {520.f, 100.f});
    UiFactory::AddImage(answerPanel, UiPalette::Panel);  // the match reads over any background
    engine::RectTransform& answerRect =
        UiFactory::Stretch("AnswerPrecent", answerPanel.GetTransform());
    // A plain label with starting text, not a localized one; AnswerPrecent is given it to write
    // to.
    engine::TextLabel& answerLabel =
        UiFactory::AddLabel(answerRect, "Match 0%", font, UiPalette::TitleSize, UiPalette::Accent);
    auto& answer = answerRect.GetGameObject().AddComponent<AnswerPrecent>();
    answer.SetText(&answerLabel);

    BuildNextLevelPanel(parent, font, ui);

    // Added once the title and the result exist, since it is handed both.
    auto& win = menu.GetGameObject().AddComponent<EndGameWinMenu>();
    win.SetRandomizeText(&title);
    win.SetAnswerPrecent(&answer);
    ui.winMenu = &win;
    ui.winTitle = &title;
    ui.winEmoji = &emojiSetter;
    ui.answerPrecent = &answer;
}

}  // namespace LevelUiParts
