/*
 * Makes the building blocks the screens are put together from: rectangles placed at a point or
 * stretched over their parent, and the images, labels and buttons on them. Each function creates
 * or extends one object and returns a reference, so calls can be nested. The larger helpers use
 * the smaller ones: a button is an image, a Button component and a localized label on a stretched
 * child.
 */
#include "content/uikit/UiFactory.h"

#include "content/uikit/UiPalette.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "src/localization/LocalizeText.h"

engine::RectTransform& UiFactory::Element(std::string name, engine::Transform& parent,
                                          engine::Vector2 anchor, engine::Vector2 pivot,
                                          engine::Vector2 position, engine::Vector2 size) {
    engine::RectTransform& rect = engine::RectTransform::CreateObject(std::move(name), &parent);
    // Equal anchors span nothing, so the size delta is the element's real size. The position runs
    // from the anchor to the pivot with y pointing up: Top, Top and -350 put the upper edge 350
    // units below the parent's.
    rect.SetAnchors(anchor, anchor);
    rect.SetPivot(pivot);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return rect;
}

engine::RectTransform& UiFactory::Stretch(std::string name, engine::Transform& parent) {
    engine::RectTransform& rect = engine::RectTransform::CreateObject(std::move(name), &parent);
    rect.SetAnchors({0.f, 0.f}, {1.f, 1.f});
    // With the anchors at opposite corners the size delta is added to the parent's size, so zero
    // means exactly as large, also after a resize.
    rect.SetSizeDelta({0.f, 0.f});
    rect.SetAnchoredPosition({0.f, 0.f});
    return rect;
}

engine::RectTransform& UiFactory::HiddenStretch(std::string name, engine::Transform& parent) {
    engine::RectTransform& rect = Stretch(std::move(name), parent);
    // Switched off before the caller adds anything, so components and children built under it
    // start out on an inactive screen.
    rect.GetGameObject().SetActive(false);
    return rect;
}

engine::Image& UiFactory::AddImage(engine::RectTransform& rect, engine::Color color,
                                   engine::SpriteRef sprite, bool raycastTarget) {
    auto& image = rect.GetGameObject().AddComponent<engine::Image>();
    image.SetColor(color);
    image.SetSprite(std::move(sprite));
    image.SetRaycastTarget(raycastTarget);
    return image;
}

engine::TextLabel& UiFactory::AddLabel(engine::RectTransform& rect, std::string_view text,
                                       const engine::FontRef& font, float fontSize,
                                       engine::Color color, engine::TextAlignment alignment) {
    auto& label = rect.GetGameObject().AddComponent<engine::TextLabel>();
    label.SetText(text);
    label.SetFont(font);
    label.SetFontSize(fontSize);
    // Sets the lower limit for shrinking as a share of the chosen size, so large and small texts
    // shrink in proportion.
    label.SetMinFontSize(fontSize * UiPalette::MinTextShare);
    label.SetColor(color);
    label.SetAlignment(alignment);
    // Text never catches presses, so a press on a caption reaches the button image behind it.
    label.SetRaycastTarget(false);
    return label;
}

engine::TextLabel& UiFactory::AddLocalizedLabel(engine::RectTransform& rect, std::string_view key,
                                                const engine::FontRef& font, float fontSize,
                                                engine::Color color) {
    // The key goes in as the label's text. Nothing else passes it to LocalizeText, so the label
    // must be filled before that component is added.
    engine::TextLabel& label = AddLabel(rect, key, font, fontSize, color);
    rect.GetGameObject().AddComponent<LocalizeText>();
    return label;
}

engine::Button& UiFactory::AddButton(engine::RectTransform& rect, engine::Color color,
                                     std::string_view captionKey, const engine::FontRef& font,
                                     float fontSize) {
    // This image is the part of the button that can be pressed, so it is a raycast target.
    AddImage(rect, color, {}, true);
    auto& button = rect.GetGameObject().AddComponent<engine::Button>();
    AddLocalizedLabel(Stretch("Caption", rect.GetTransform()), captionKey, font, fontSize,
                      UiPalette::LightText);
    return button;
}
