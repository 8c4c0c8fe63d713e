/*
 * Builds what is seen during play: the level label, the match slider, the reference face and the
 * done button, all under one hidden menu object. A second builder then makes the player controller
 * and wires it to the slider, its fill and the done button. The two share state only through
 * LevelUi, so BuildPlayScreen must run before BuildPlayerController. Positions come from the rows
 * in UiLayout, which keep the controls off the lying face.
 */
#include "content/ui/LevelUiParts.h"
#include "content/ui/UiLayout.h"
#include "content/uikit/UiFactory.h"
#include "content/uikit/UiPalette.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "src/ui/screens/GameplayMenu.h"
#include "src/ui/screens/ScreenTextKeys.h"
#include "src/ui/screens/UiPlayerController.h"
#include "src/ui/widgets/LevelText.h"

namespace LevelUiParts {

namespace {
using namespace UiLayout;

// The second row's left part, beside the reference face: a caption over the bar, both under
// the slider's object, which play shows and hides.
void BuildMatchSlider(engine::Transform& menu, const engine::FontRef& font, LevelUi& ui) {
    // On the narrowest canvas this is 720 - 96 - 180 = 444 units. The slider then runs from 24 to
    // 468 and the face frame from 516 to 696, which leaves two margins between them and one at
    // each side.
    constexpr float kWidth = 720.f - 4.f * Margin - ReferenceFaceSize;
    constexpr float kBarHeight = 44.f;
    // The height is 40 + 44 = 84 units, just enough for the caption at the top and the bar at the
    // bottom without overlap.
    engine::RectTransform& rect =
        UiFactory::Element("SliderPrecent", menu, TopLeft, TopLeft, {Margin, -SecondRowTop},
                           {kWidth, CaptionHeight + kBarHeight});
    UiFactory::AddLocalizedLabel(UiFactory::Element("Caption", rect.GetTransform(), Top, Top,
                                                    {0.f, 0.f}, {kWidth, CaptionHeight}),
                                 ScreenTextKeys::Match, font, UiPalette::SmallSize,
                                 UiPalette::Text);
    engine::RectTransform& bar = UiFactory::Element("Bar", rect.GetTransform(), Bottom, Bottom,
                                                    {0.f, 0.f}, {kWidth, kBarHeight});
    UiFactory::AddImage(bar, UiPalette::Track);
    engine::RectTransform& fillRect = UiFactory::Stretch("Fill", bar.GetTransform());
    engine::Image& fill = UiFactory::AddImage(fillRect, UiPalette::Accent);
    // A filled image shows only a share of itself, so the bar can grow from the side while its
    // rectangle keeps the full size of the track.
    fill.SetType(engine::ImageType::Filled);
    fill.SetFillMethod(engine::FillMethod::Horizontal);
    auto& slider = rect.GetGameObject().AddComponent<engine::Slider>();
    // The slider's value is a percentage from 0 to 100, not a 0 to 1 share; code that sets it must
    // use the same scale.
    slider.SetMinValue(0.f);
    slider.SetMaxValue(100.f);
    slider.SetFillRect(&fillRect);
    slider.SetValue(0.f);
    // Hides the caption along with the bar, since both are children of this object.
    rect.GetGameObject().SetActive(false);  // shown when play begins
    ui.matchSlider = &slider;
    ui.matchSliderFill = &fill;
}

// The second row's right part, under the balance; it stays on the win screen.
void BuildReferenceFace(engine::Transform& menu, const engine::FontRef& font, LevelUi& ui) {
    // Covers 112 to 292 units from the top. With its 40 unit caption the block ends at 332, short
    // of the 350 where the lying face may begin.
    engine::RectTransform& frame =
        UiFactory::Element("ReferenceFace", menu, TopRight, TopRight, {-Margin, -SecondRowTop},
                           {ReferenceFaceSize, ReferenceFaceSize});
    UiFactory::AddImage(frame, UiPalette::Panel);
    // Sixteen units smaller than the frame and centred in it, so 8 units of the panel show as a
    // border on each side.
    engine::RectTransform& preview =
        UiFactory::Element("Preview", frame.GetTransform(), Centre, Centre, {0.f, 0.f},
                           {ReferenceFaceSize - 16.f, ReferenceFaceSize - 16.f});
    engine::Image& image = UiFactory::AddImage(preview, engine::Color::White());
    // The square is fixed, so a picture of another shape is fitted into it rather than stretched.
    image.SetPreserveAspect(true);
    // Below the frame, outside it: a sibling, so it is no child sticking out of its parent.
    UiFactory::AddLocalizedLabel(
        UiFactory::Element("ReferenceFaceCaption", menu, TopRight, TopRight,
                           {-Margin, -(SecondRowTop + ReferenceFaceSize)},
                           {ReferenceFaceSize, CaptionHeight}),
        ScreenTextKeys::Target, font, UiPalette::SmallSize, UiPalette::Text);
    ui.referenceFacePreview = &image;
}

}  // namespace

// Fills gameplayMenu, matchSlider, matchSliderFill, referenceFacePreview and doneButton in ui. The
// last one is the button's object rather than its component, because it is the object that gets
// shown and hidden.
void BuildPlayScreen(engine::Transform& canvas, const engine::FontRef& font, LevelUi& ui) {
    engine::RectTransform& menu = UiFactory::HiddenStretch("GameplayMenu", canvas);
    ui.gameplayMenu = &menu.GetGameObject().AddComponent<GameplayMenu>();

    // The first row's left part, beside the balance at the top right.
    engine::RectTransform& level =
        UiFactory::Element("LevelText", menu.GetTransform(), TopLeft, TopLeft, {Margin, -Margin},
                           {320.f, TopRowHeight});
    UiFactory::AddLabel(level, "", font, UiPalette::HeadingSize, UiPalette::Text,
                        engine::TextAlignment::Left);
    level.GetGameObject().AddComponent<LevelText>();

    BuildMatchSlider(menu.GetTransform(), font, ui);
    BuildReferenceFace(menu.GetTransform(), font, ui);

    // Ends 230 units above the bottom edge, well inside the 460 that are free below the lying
    // face.
    engine::RectTransform& done = UiFactory::Element("DoneButton", menu.GetTransform(), Bottom,
                                                     Bottom, {0.f, 120.f}, {320.f, 110.f});
    UiFactory::AddButton(done, UiPalette::Positive, ScreenTextKeys::Done, font,
                         UiPalette::BodySize);
    done.GetGameObject().SetActive(false);  // shown two seconds after play begins
    ui.doneButton = &done.GetGameObject();
}

void BuildPlayerController(engine::Transform& canvas, LevelUi& ui) {
    // Sits directly on the canvas, not under the hidden menu, so the controller is active even
    // while the play controls are not.
    engine::RectTransform& rect = UiFactory::Stretch("PlayerController", canvas);
    auto& controller = rect.GetGameObject().AddComponent<UiPlayerController>();
    controller.SetDoneButtonObject(ui.doneButton);
    controller.SetSliderPrecent(ui.matchSlider);
    controller.SetFillColor(ui.matchSliderFill);
    // Reads through ui.doneButton without a check, so the pointer must already be set. The
    // component it looks up is the one AddButton put on that object.
    controller.SetDoneButton(ui.doneButton->GetComponent<engine::Button>());
    ui.playerController = &controller;
}

}  // namespace LevelUiParts
