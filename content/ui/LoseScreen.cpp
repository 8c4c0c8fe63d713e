#include "content/ui/LevelUiParts.h"
#include "content/ui/UiFactory.h"
#include "content/ui/UiPalette.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "src/ui/screens/EndGameLoseMenu.h"
#include "src/ui/screens/ScreenTextKeys.h"
#include "src/ui/widgets/EmojiSetter.h"

namespace LevelUiParts {

void BuildLoseScreen(engine::Transform& canvas, const engine::FontRef& font, LevelUi& ui) {
    constexpr engine::Vector2 kTop{0.5f, 1.f};
    constexpr engine::Vector2 kBottom{0.5f, 0.f};
    engine::RectTransform& menu = UiFactory::HiddenStretch("EndGameLoseMenu", canvas);
    UiFactory::AddImage(menu, UiPalette::Dim, {}, true);
    engine::Transform& parent = menu.GetTransform();

    UiFactory::AddLocalizedLabel(
        UiFactory::Element("Title", parent, kTop, kTop, {0.f, -220.f}, {660.f, 120.f}),
        ScreenTextKeys::Lose, font, UiPalette::TitleSize, UiPalette::LightText);
    engine::RectTransform& emoji =
        UiFactory::Element("Emoji", parent, kTop, kTop, {0.f, -380.f}, {200.f, 200.f});
    UiFactory::AddImage(emoji, engine::Color::White());
    emoji.GetGameObject().AddComponent<EmojiSetter>().SetIsPositive(false);

    engine::Button& next = UiFactory::AddButton(
        UiFactory::Element("NextButton", parent, kBottom, kBottom, {0.f, 220.f}, {460.f, 130.f}),
        UiPalette::Accent, ScreenTextKeys::Next, font, UiPalette::HeadingSize);

    auto& lose = menu.GetGameObject().AddComponent<EndGameLoseMenu>();
    next.OnClick().Add(engine::Delegate<void()>::Bind<&EndGameLoseMenu::NextClick>(&lose));
    ui.loseMenu = &lose;
    ui.loseNextButton = &next;
}

}  // namespace LevelUiParts
