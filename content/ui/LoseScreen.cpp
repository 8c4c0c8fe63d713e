/*
 * Builds the screen for a lost level: a full-canvas object, inactive from the start, with a title,
 * an emoji and one button. The menu component is added after the button exists, and the button's
 * click is then bound to it. The menu, the button and the emoji setter go back to the caller as
 * plain pointers in LevelUi.
 */
#include "content/ui/LevelUiParts.h"
#include "content/ui/UiLayout.h"
#include "content/uikit/UiFactory.h"
#include "content/uikit/UiPalette.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "src/ui/screens/EndGameLoseMenu.h"
#include "src/ui/screens/ScreenTextKeys.h"
#include "src/ui/widgets/EmojiSetter.h"

namespace LevelUiParts {

// Laid out like the win screen, the character's face left in sight.
void BuildLoseScreen(engine::Transform& canvas, const engine::FontRef& font,
                     const ArtInstaller& art, LevelUi& ui) {
    using namespace UiLayout;
    engine::RectTransform& menu = UiFactory::HiddenStretch("EndGameLoseMenu", canvas);
    // Unseen but a raycast target over the whole canvas, so a press that misses the button stops
    // here.
    UiFactory::AddImage(menu, UiPalette::Invisible, {}, true);
    engine::Transform& parent = menu.GetTransform();

    UiFactory::AddLocalizedLabel(
        UiFactory::Element("Title", parent, Top, Top, {0.f, -350.f}, {660.f, 100.f}),
        ScreenTextKeys::Lose, font, UiPalette::TitleSize, UiPalette::Text);
    engine::RectTransform& emoji = UiFactory::Element(
        "Emoji", parent, BesideSeatedFace, Left, {BesideSeatedFaceOffset, 0.f}, {120.f, 120.f});
    UiFactory::AddImage(emoji, engine::Color::White());
    auto& emojiSetter = emoji.GetGameObject().AddComponent<EmojiSetter>();
    emojiSetter.SetIsPositive(false);
    emojiSetter.Prepare(art);  // the screen is hidden: the setter starts in a play frame

    // Covers 170 to 300 units above the bottom edge, inside the 520 that stay clear of the seated
    // face.
    engine::Button& next = UiFactory::AddButton(
        UiFactory::Element("NextButton", parent, Bottom, Bottom, {0.f, 170.f}, {460.f, 130.f}),
        UiPalette::Accent, ScreenTextKeys::Next, font, UiPalette::HeadingSize);

    auto& lose = menu.GetGameObject().AddComponent<EndGameLoseMenu>();
    next.OnClick().Add(engine::Delegate<void()>::Bind<&EndGameLoseMenu::NextClick>(&lose));
    ui.loseMenu = &lose;
    ui.loseNextButton = &next;
    ui.loseEmoji = &emojiSetter;
}

}  // namespace LevelUiParts
