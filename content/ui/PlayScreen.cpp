#include "content/ui/LevelUiParts.h"
#include "content/ui/UiFactory.h"
#include "content/ui/UiPalette.h"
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
constexpr engine::Vector2 kTop{0.5f, 1.f};

void BuildMatchSlider(engine::Transform& menu, const engine::FontRef& font, LevelUi& ui) {
    engine::RectTransform& rect =
        UiFactory::Element("SliderPrecent", menu, kTop, kTop, {0.f, -150.f}, {560.f, 44.f});
    UiFactory::AddImage(rect, UiPalette::Track);
    UiFactory::AddLocalizedLabel(UiFactory::Element("Caption", rect.GetTransform(), kTop,
                                                    {0.5f, 0.f}, {0.f, 6.f}, {560.f, 44.f}),
                                 ScreenTextKeys::Match, font, UiPalette::SmallSize,
                                 UiPalette::Text);
    engine::RectTransform& fillRect = UiFactory::Stretch("Fill", rect.GetTransform());
    engine::Image& fill = UiFactory::AddImage(fillRect, UiPalette::Accent);
    fill.SetType(engine::ImageType::Filled);
    fill.SetFillMethod(engine::FillMethod::Horizontal);
    auto& slider = rect.GetGameObject().AddComponent<engine::Slider>();
    slider.SetMinValue(0.f);
    slider.SetMaxValue(100.f);
    slider.SetFillRect(&fillRect);
    slider.SetValue(0.f);
    rect.GetGameObject().SetActive(false);  // shown when play begins
    ui.matchSlider = &slider;
    ui.matchSliderFill = &fill;
}

void BuildReferenceFace(engine::Transform& menu, const engine::FontRef& font, LevelUi& ui) {
    engine::RectTransform& frame = UiFactory::Element("ReferenceFace", menu, {1.f, 1.f}, {1.f, 1.f},
                                                      {-24.f, -230.f}, {220.f, 220.f});
    UiFactory::AddImage(frame, UiPalette::Panel);
    engine::RectTransform& preview = UiFactory::Element(
        "Preview", frame.GetTransform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.f, 0.f}, {204.f, 204.f});
    engine::Image& image = UiFactory::AddImage(preview, engine::Color::White());
    image.SetPreserveAspect(true);
    UiFactory::AddLocalizedLabel(UiFactory::Element("Caption", frame.GetTransform(), {0.5f, 0.f},
                                                    kTop, {0.f, -6.f}, {220.f, 40.f}),
                                 ScreenTextKeys::Target, font, UiPalette::SmallSize,
                                 UiPalette::LightText);
    ui.referenceFacePreview = &image;
}

}  // namespace

void BuildPlayScreen(engine::Transform& canvas, const engine::FontRef& font, LevelUi& ui) {
    engine::RectTransform& menu = UiFactory::HiddenStretch("GameplayMenu", canvas);
    ui.gameplayMenu = &menu.GetGameObject().AddComponent<GameplayMenu>();

    // Top left, beside the balance at the top right.
    engine::RectTransform& level = UiFactory::Element("LevelText", menu.GetTransform(), {0.f, 1.f},
                                                      {0.f, 1.f}, {24.f, -24.f}, {320.f, 72.f});
    UiFactory::AddLabel(level, "", font, UiPalette::HeadingSize, UiPalette::Text,
                        engine::TextAlignment::Left);
    level.GetGameObject().AddComponent<LevelText>();

    BuildMatchSlider(menu.GetTransform(), font, ui);
    BuildReferenceFace(menu.GetTransform(), font, ui);

    engine::RectTransform& done = UiFactory::Element("DoneButton", menu.GetTransform(), {0.5f, 0.f},
                                                     {0.5f, 0.f}, {0.f, 120.f}, {320.f, 110.f});
    UiFactory::AddButton(done, UiPalette::Positive, ScreenTextKeys::Done, font,
                         UiPalette::BodySize);
    done.GetGameObject().SetActive(false);  // shown two seconds after play begins
    ui.doneButton = &done.GetGameObject();
}

void BuildPlayerController(engine::Transform& canvas, LevelUi& ui) {
    engine::RectTransform& rect = UiFactory::Stretch("PlayerController", canvas);
    auto& controller = rect.GetGameObject().AddComponent<UiPlayerController>();
    controller.SetDoneButtonObject(ui.doneButton);
    controller.SetSliderPrecent(ui.matchSlider);
    controller.SetFillColor(ui.matchSliderFill);
    controller.SetDoneButton(ui.doneButton->GetComponent<engine::Button>());
    ui.playerController = &controller;
}

}  // namespace LevelUiParts
