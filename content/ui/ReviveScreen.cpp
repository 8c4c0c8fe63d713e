/*
 * Builds the hidden revive screen: a title above the face and a countdown clock below it. The
 * clock is a track with a fill and a number stacked inside, all driven by one ReviveTimer. That
 * timer is set up first and then handed to the ReviveMenu on the root, and LevelUi receives both.
 */
#include "content/ui/LevelUiParts.h"
#include "content/ui/UiLayout.h"
#include "content/uikit/UiFactory.h"
#include "content/uikit/UiPalette.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "src/ui/screens/ReviveMenu.h"
#include "src/ui/screens/ReviveTimer.h"
#include "src/ui/screens/ScreenTextKeys.h"

namespace LevelUiParts {

// The title over the face, the countdown under it, the face left in sight.
void BuildReviveScreen(engine::Transform& canvas, const engine::FontRef& font, LevelUi& ui) {
    using namespace UiLayout;
    constexpr float kCountdownSeconds = 5.f;
    engine::RectTransform& menu = UiFactory::HiddenStretch("ReviveMenu", canvas);
    // Takes presses over the whole canvas while the screen is shown, though nothing of it is seen.
    UiFactory::AddImage(menu, UiPalette::Invisible, {}, true);
    engine::Transform& parent = menu.GetTransform();

    UiFactory::AddLocalizedLabel(
        UiFactory::Element("Title", parent, Top, Top, {0.f, -350.f}, {660.f, 100.f}),
        ScreenTextKeys::Revive, font, UiPalette::TitleSize, UiPalette::Text);

    // Reaches from 170 to 430 units above the bottom edge, below the 520 limit of the seated face.
    engine::RectTransform& clock =
        UiFactory::Element("ReviveTimer", parent, Bottom, Bottom, {0.f, 170.f}, {260.f, 260.f});
    UiFactory::AddImage(clock, UiPalette::Track);
    engine::Image& fill =
        UiFactory::AddImage(UiFactory::Stretch("Fill", clock.GetTransform()), UiPalette::Accent);
    fill.SetType(engine::ImageType::Filled);
    fill.SetFillMethod(engine::FillMethod::Vertical);
    // Added after the fill, so the number is drawn over it; it starts empty and the timer is given
    // the label to write to.
    engine::TextLabel& time =
        UiFactory::AddLabel(UiFactory::Stretch("TimeText", clock.GetTransform()), "", font,
                            UiPalette::TitleSize * 1.5f, UiPalette::LightText);

    auto& timer = clock.GetGameObject().AddComponent<ReviveTimer>();
    timer.SetInitialTime(kCountdownSeconds);
    timer.SetFillImage(&fill);
    timer.SetTimeText(&time);

    auto& revive = menu.GetGameObject().AddComponent<ReviveMenu>();
    revive.SetReviveTimer(&timer);
    ui.reviveMenu = &revive;
    ui.reviveTimer = &timer;
}

}  // namespace LevelUiParts
