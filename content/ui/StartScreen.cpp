/*
 * Builds the start screen's object tree under a canvas: a menu that fills it, an invisible press
 * catcher, then the level displays, the hint, two purchase buttons, two toggles and, in debug
 * builds, a showcase button. BuildStartScreen creates them in that order through the local helpers
 * and stores pointers to the main components in LevelUi for its caller. Rows are placed by hand in
 * canvas units from the top or bottom edge, so moving or resizing one means checking its
 * neighbours.
 */
#include <string>

#include "content/ui/LevelUiParts.h"
#include "content/ui/UiLayout.h"
#include "content/uikit/UiFactory.h"
#include "content/uikit/UiPalette.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/math/AnimationCurve.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "src/economy/ImprovementBuyButton.h"
#include "src/economy/ImprovementLevelText.h"
#include "src/economy/ImprovementPriceText.h"
#include "src/framework/PrefsKeys.h"
#include "src/ui/screens/ScreenTextKeys.h"
#include "src/ui/screens/StartGameMenu.h"
#include "src/ui/screens/TapToStartButton.h"
#include "src/ui/widgets/BreathAnimationUI.h"
#include "src/ui/widgets/LevelBar.h"
#include "src/ui/widgets/LevelText.h"
#include "src/ui/widgets/ProgressBar.h"
#include "src/ui/widgets/SettingToggle.h"

namespace LevelUiParts {

namespace {
using namespace UiLayout;

// Scale 1 -> 1.08 -> 1 over 1.2 s, smooth at every key.
engine::AnimationCurve BreathCurve() {
    // The first and last keys share the value 1, so a repeat starts at the scale where the last
    // pass ended.
    return engine::AnimationCurve({{0.f, 1.f}, {0.6f, 1.08f}, {1.2f, 1.f}});
}

// The level number, the bar, the next level's number, side by side.
void BuildProgressBar(engine::Transform& menu, const engine::FontRef& font, LevelUi& ui) {
    constexpr engine::Vector2 kBarSize{400.f, 36.f};
    constexpr engine::Vector2 kNumberSize{90.f, 60.f};
    // The row is 400 + 2 x 90 = 580 wide: the left number takes 0 to 90, the bar 90 to 490 and the
    // right number 490 to 580, so they touch without overlapping. It lies 400 to 460 units below
    // the top, inside the 540 that stay clear of the seated face.
    engine::RectTransform& rect =
        UiFactory::Element("ProgressBar", menu, Top, Top, {0.f, -400.f},
                           {kBarSize.x + 2.f * kNumberSize.x, kNumberSize.y});
    engine::RectTransform& track =
        UiFactory::Element("Bar", rect.GetTransform(), Centre, Centre, {0.f, 0.f}, kBarSize);
    UiFactory::AddImage(track, UiPalette::Track);
    engine::Image& fill =
        UiFactory::AddImage(UiFactory::Stretch("Fill", track.GetTransform()), UiPalette::Accent);
    // A filled image draws only the share set by its fill amount, so the bar starts empty.
    fill.SetType(engine::ImageType::Filled);
    fill.SetFillAmount(0.f);
    engine::TextLabel& current = UiFactory::AddLabel(
        UiFactory::Element("CurrentLevelText", rect.GetTransform(), Left, Left, {0.f, 0.f},
                           kNumberSize),
        "", font, UiPalette::BodySize, UiPalette::Text, engine::TextAlignment::Center);
    engine::TextLabel& next = UiFactory::AddLabel(
        UiFactory::Element("NextLevelText", rect.GetTransform(), {1.f, 0.5f}, {1.f, 0.5f},
                           {0.f, 0.f}, kNumberSize),
        "", font, UiPalette::BodySize, UiPalette::Text, engine::TextAlignment::Center);
    auto& bar = rect.GetGameObject().AddComponent<ProgressBar>();
    bar.SetFillImage(&fill);
    bar.SetCurrentLevelText(&current);
    bar.SetNextLevelText(&next);
    ui.progressBar = &bar;
}

void BuildLevelBar(engine::Transform& menu, const engine::FontRef& font, LevelUi& ui) {
    // Spans 250 to 350 units below the top, between the level text, which ends at 230, and the
    // progress bar, which starts at 400. The 72 unit circles of the template fit its height.
    engine::RectTransform& rect =
        UiFactory::Element("LevelBar", menu, Top, Top, {0.f, -250.f}, {0.f, 100.f});
    auto& bar = rect.GetGameObject().AddComponent<LevelBar>();
    bar.SetCircleTemplate(LevelCircleTemplate(font));
    bar.SetOnSprite(UiPalette::CircleOnSprite());
    bar.SetOffSprite(UiPalette::CircleOffSprite());
    ui.levelBar = &bar;
}

// A purchase button: the improvement's name, its level and its price with a coin.
ImprovementBuyButton& BuildImprovement(engine::Transform& menu, const engine::FontRef& font,
                                       bool isFirst) {
    const std::string name = isFirst ? "Improvement0" : "Improvement1";
    // The first button lies on the left: centres at -165 and 165 with a width of 300 give -315 to
    // -15 and 15 to 315, a gap of 30. Both reach from 120 to 290 units above the bottom, just
    // under the toggles at 305.
    engine::RectTransform& rect = UiFactory::Element(
        name, menu, Bottom, Bottom, {isFirst ? -165.f : 165.f, 120.f}, {300.f, 170.f});
    UiFactory::AddImage(rect, UiPalette::Accent, {}, true);
    rect.GetGameObject().AddComponent<engine::Button>();
    engine::Transform& parent = rect.GetTransform();
    UiFactory::AddLocalizedLabel(
        UiFactory::Element("Title", parent, Top, Top, {0.f, -12.f}, {280.f, 44.f}),
        isFirst ? ScreenTextKeys::Upgrade0 : ScreenTextKeys::Upgrade1, font, UiPalette::SmallSize,
        UiPalette::LightText);
    // Centred 4 units above the button's middle, it covers 65 to 113 from the button's bottom,
    // between the price, which ends at 58, and the title, which starts at 114.
    engine::RectTransform& level =
        UiFactory::Element("LevelLabel", parent, Centre, Centre, {0.f, 4.f}, {280.f, 48.f});
    UiFactory::AddLabel(level, "", font, UiPalette::BodySize, UiPalette::LightText);
    level.GetGameObject().AddComponent<ImprovementLevelText>().SetIsFirst(isFirst);
    UiFactory::AddImage(
        UiFactory::Element("CoinIcon", parent, Bottom, Bottom, {-40.f, 14.f}, {40.f, 40.f}),
        UiPalette::Gold, UiPalette::CoinSprite());
    // The pivot is the label's lower left corner, so it runs from 12 units left of the centre to
    // 108 right of it. With left alignment the number starts 8 units after the coin, which ends at
    // -20, however many digits it has.
    engine::RectTransform& price =
        UiFactory::Element("PriceLabel", parent, Bottom, {0.f, 0.f}, {-12.f, 10.f}, {120.f, 48.f});
    UiFactory::AddLabel(price, "", font, UiPalette::BodySize, UiPalette::LightText,
                        engine::TextAlignment::Left);
    price.GetGameObject().AddComponent<ImprovementPriceText>().SetIsFirst(isFirst);
    auto& buy = rect.GetGameObject().AddComponent<ImprovementBuyButton>();
    buy.SetIsFirst(isFirst);
    buy.SetNotActiveSprite(UiPalette::ButtonOffSprite());
    return buy;
}

// An on/off setting between the purchase buttons and the hint, right of the centre (debug
// builds keep the left for the showcase button).
SettingToggle& BuildToggle(engine::Transform& menu, const engine::FontRef& font, const char* name,
                           float x, const char* key, const char* textKey) {
    // With a width of 160, x = 95 covers 15 to 175 and x = 265 covers 185 to 345, inside the 360
    // that the narrowest canvas has on each side. The row's top is at 361, under the hint.
    engine::RectTransform& rect =
        UiFactory::Element(name, menu, Bottom, Bottom, {x, 305.f}, {160.f, 56.f});
    UiFactory::AddButton(rect, UiPalette::Positive, textKey, font, UiPalette::SmallSize);
    auto& toggle = rect.GetGameObject().AddComponent<SettingToggle>();
    toggle.SetKey(key);
    toggle.SetColors(UiPalette::Positive, UiPalette::Neutral);
    return toggle;
}

}  // namespace

void BuildStartScreen(engine::Transform& canvas, const engine::FontRef& font, LevelUi& ui) {
    engine::RectTransform& menu = UiFactory::Stretch("StartGameMenu", canvas);
    ui.startGameMenu = &menu.GetGameObject().AddComponent<StartGameMenu>();
    engine::Transform& parent = menu.GetTransform();

    // First child: every control of the screen lies over it and takes its own presses.
    engine::RectTransform& tap = UiFactory::Stretch("TapToStartButton", parent);
    // The last argument must be true: images are no raycast targets by default, and this one
    // exists only to receive presses.
    UiFactory::AddImage(tap, UiPalette::Invisible, {}, true);
    ui.tapToStart = &tap.GetGameObject().AddComponent<TapToStartButton>();

    engine::RectTransform& level =
        UiFactory::Element("LevelText", parent, Top, Top, {0.f, -130.f}, {560.f, 100.f});
    UiFactory::AddLabel(level, "", font, UiPalette::TitleSize, UiPalette::Text);
    ui.levelText = &level.GetGameObject().AddComponent<LevelText>();

    BuildLevelBar(parent, font, ui);
    BuildProgressBar(parent, font, ui);

    // The centre pivot lets the hint breathe evenly around 420: it covers 375 to 465 at rest and,
    // at scale 1.08, 371.4 to 468.6, still above the toggles' top at 361.
    engine::RectTransform& hint =
        UiFactory::Element("TapToStartText", parent, Bottom, Centre, {0.f, 420.f}, {560.f, 90.f});
    UiFactory::AddImage(hint, UiPalette::Panel);  // reads over the character's shirt
    UiFactory::AddLocalizedLabel(UiFactory::Stretch("Text", hint.GetTransform()),
                                 ScreenTextKeys::TapToStart, font, UiPalette::HeadingSize,
                                 UiPalette::Text);
    hint.GetGameObject().AddComponent<BreathAnimationUI>().SetCurve(BreathCurve());

    ui.improvementButtons[0] = &BuildImprovement(parent, font, true);
    ui.improvementButtons[1] = &BuildImprovement(parent, font, false);
    ui.soundToggle =
        &BuildToggle(parent, font, "SoundToggle", 95.f, PrefsKeys::SoundOn, ScreenTextKeys::Sound);
    ui.vibrationToggle = &BuildToggle(parent, font, "VibrationToggle", 265.f,
                                      PrefsKeys::VibrationOn, ScreenTextKeys::Vibration);
#ifndef NDEBUG
    // Debug builds: a way into the showcase of the template's tools, when the app has it.
    if (!engine::World::Current().HasScene(ShowcaseSceneIndex)) {
        // Leaves the whole function, so controls that release builds need too must be created
        // before this block.
        return;
    }
    engine::RectTransform& showcase = UiFactory::Element("ShowcaseButton", parent, Bottom, Bottom,
                                                         {-240.f, 305.f}, {150.f, 56.f});
    UiFactory::AddImage(showcase, UiPalette::Neutral, {}, true);
    UiFactory::AddLabel(UiFactory::Stretch("Caption", showcase.GetTransform()), "Showcase", font,
                        UiPalette::SmallSize, UiPalette::LightText);
    showcase.GetGameObject().AddComponent<engine::Button>().OnClick() +=
        engine::Delegate<void()>([] { engine::SceneManager::LoadScene(ShowcaseSceneIndex); });
#endif
}

// The lambda holds its own copy of the font reference, so building a circle does not depend on the
// caller's argument still being alive. A circle starts with the off sprite and a "?" mark; the
// white tint leaves the sprite's own colours unchanged.
engine::Template LevelCircleTemplate(const engine::FontRef& font) {
    return engine::Template("LevelCircle", [font]() -> engine::GameObject& {
        engine::RectTransform& circle = engine::RectTransform::CreateObject("LevelCircle");
        circle.SetSizeDelta({72.f, 72.f});
        UiFactory::AddImage(circle, engine::Color::White(), UiPalette::CircleOffSprite());
        UiFactory::AddLabel(UiFactory::Stretch("Mark", circle.GetTransform()), "?", font,
                            UiPalette::SmallSize, UiPalette::Text);
        return circle.GetGameObject();
    });
}

}  // namespace LevelUiParts
