#pragma once
// One thing a canvas would draw, in screen pixels. Canvas::BuildDrawList lists them in draw
// order (later items on top) for the renderer.

#include <array>
#include <cstdint>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector.h"
#include "engine/ui/UiSprite.h"

namespace engine {

class Graphic;

struct UiDrawItem {
    enum class Kind : uint8_t {
        Quad,  // a sprite (or plain colour) stretched over the corners
        Text,  // a TextLabel laid out in the corners: read text, runs and font from `graphic`
    };

    Kind kind = Kind::Quad;
    const Graphic* graphic = nullptr;  // valid until the end of the frame
    // Screen pixels: bottom-left, top-left, top-right, bottom-right.
    std::array<Vector2, 4> corners{};
    Rect uv{0.f, 0.f, 1.f, 1.f};  // the part of the sprite shown, in 0..1
    Color color = Color::White();
    const UiSprite* sprite = nullptr;  // Quad only; nullptr draws plain colour
};

}  // namespace engine
