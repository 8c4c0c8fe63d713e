#include "content/ui/LevelUiParts.h"
#include "content/ui/UiFactory.h"
#include "content/ui/UiPalette.h"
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
constexpr engine::Vector2 kTop{0.5f, 1.f};
constexpr engine::Vector2 kBottom{0.5f, 0.f};
constexpr engine::Vector2 kCentre{0.5f, 0.5f};

engine::Button& PanelButton(engine::Transform& panel, const char* name, engine::Vector2 anchor,
                            engine::Vector2 position, engine::Vector2 size, engine::Color color,
                            const char* captionKey, float fontSize, const engine::FontRef& font) {
    engine::RectTransform& rect = UiFactory::Element(name, panel, anchor, anchor, position, size);
    return UiFactory::AddButton(rect, color, captionKey, font, fontSize);
}

void BuildNextLevelPanel(engine::Transform& menu, const engine::FontRef& font, LevelUi& ui) {
    engine::RectTransform& rect =
        UiFactory::Element("NextLevelPanel", menu, kBottom, kBottom, {0.f, 120.f}, {640.f, 400.f});
    engine::Transform& parent = rect.GetTransform();
    // First child: where the reward coins appear.
    UiFactory::Element("CoinsSpawnPoint", parent, kTop, kCentre, {0.f, -40.f}, {10.f, 10.f});
    engine::Button& doubleButton =
        PanelButton(parent, "DoubleButton", kTop, {0.f, -100.f}, {460.f, 130.f}, UiPalette::Accent,
                    ScreenTextKeys::Double, UiPalette::HeadingSize, font);
    engine::Button& noThanks =
        PanelButton(parent, "NoThanksButton", kBottom, {0.f, 30.f}, {320.f, 90.f},
                    UiPalette::Neutral, ScreenTextKeys::NoThanks, UiPalette::BodySize, font);
    engine::Button& continueButton =
        PanelButton(parent, "ContinueButton", kCentre, {0.f, -20.f}, {460.f, 130.f},
                    UiPalette::Positive, ScreenTextKeys::Continue, UiPalette::HeadingSize, font);
    continueButton.GetGameObject().SetActive(false);

    auto& panel = rect.GetGameObject().AddComponent<NextLevelPanel>();
    panel.SetDoubleButton(&doubleButton.GetGameObject());
    panel.SetNoThanksButton(&noThanks.GetGameObject());
    panel.SetContinueButton(&continueButton.GetGameObject());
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

void BuildWinScreen(engine::Transform& canvas, const engine::FontRef& font, LevelUi& ui) {
    engine::RectTransform& menu = UiFactory::HiddenStretch("EndGameWinMenu", canvas);
    UiFactory::AddImage(menu, UiPalette::Dim, {}, true);  // holds the presses off the level
    engine::Transform& parent = menu.GetTransform();

    engine::TextLabel& title = UiFactory::AddLabel(
        UiFactory::Element("Title", parent, kTop, kTop, {0.f, -180.f}, {660.f, 120.f}), "", font,
        UiPalette::TitleSize, UiPalette::LightText);
    engine::RectTransform& emoji =
        UiFactory::Element("Emoji", parent, kTop, kTop, {0.f, -320.f}, {160.f, 160.f});
    UiFactory::AddImage(emoji, engine::Color::White());
    emoji.GetGameObject().AddComponent<EmojiSetter>().SetIsPositive(true);

    engine::RectTransform& answerRect =
        UiFactory::Element("AnswerPrecent", parent, kTop, kTop, {0.f, -510.f}, {600.f, 110.f});
    engine::TextLabel& answerLabel =
        UiFactory::AddLabel(answerRect, "Match 0%", font, UiPalette::TitleSize, UiPalette::Gold);
    auto& answer = answerRect.GetGameObject().AddComponent<AnswerPrecent>();
    answer.SetText(&answerLabel);

    BuildNextLevelPanel(parent, font, ui);

    auto& win = menu.GetGameObject().AddComponent<EndGameWinMenu>();
    win.SetRandomizeText(&title);
    win.SetAnswerPrecent(&answer);
    ui.winMenu = &win;
    ui.winTitle = &title;
    ui.answerPrecent = &answer;
}

}  // namespace LevelUiParts
