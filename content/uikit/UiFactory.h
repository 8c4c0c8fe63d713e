#pragma once
// Small building blocks of the level's UI tree: placed rectangles, images, labels and
// buttons with the look of the game (see UiPalette.h). Every call creates an active object
// unless it says otherwise.

#include <string>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/ui/FontAsset.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiSprite.h"

namespace engine {
class Button;
class Image;
class RectTransform;
class Transform;
}  // namespace engine

class UiFactory {
public:
    // A rectangle of `size` whose pivot sits `position` units from `anchor` (a point of the
    // parent's rectangle, both anchors equal).
    static engine::RectTransform& Element(std::string name, engine::Transform& parent,
                                          engine::Vector2 anchor, engine::Vector2 pivot,
                                          engine::Vector2 position, engine::Vector2 size);
    // A rectangle covering its parent's.
    static engine::RectTransform& Stretch(std::string name, engine::Transform& parent);
    // The same, created switched off (nothing on it wakes until it is switched on).
    static engine::RectTransform& HiddenStretch(std::string name, engine::Transform& parent);

    static engine::Image& AddImage(engine::RectTransform& rect, engine::Color color,
                                   engine::SpriteRef sprite = {}, bool raycastTarget = false);
    // A label whose text shrinks to fit its rectangle, down to UiPalette::MinTextShare.
    static engine::TextLabel& AddLabel(
        engine::RectTransform& rect, std::string_view text, const engine::FontRef& font,
        float fontSize, engine::Color color,
        engine::TextAlignment alignment = engine::TextAlignment::Center);
    // A label whose scene text is a language-file key, kept translated.
    static engine::TextLabel& AddLocalizedLabel(engine::RectTransform& rect, std::string_view key,
                                                const engine::FontRef& font, float fontSize,
                                                engine::Color color);
    // A coloured, clickable rectangle with a translated caption over it.
    static engine::Button& AddButton(engine::RectTransform& rect, engine::Color color,
                                     std::string_view captionKey, const engine::FontRef& font,
                                     float fontSize);
};
