#pragma once
// A sprite: a named rectangle of a texture, in pixels (origin bottom left). Sprites are
// assets, shared through std::shared_ptr.

#include <memory>
#include <string>

#include "engine/math/Rect.h"
#include "engine/math/Vector.h"

namespace engine {

class Texture;

class Sprite {
public:
    // rect must lie inside the texture; without a texture it only needs a positive size.
    // pixelsPerUnit must be positive. Throws std::invalid_argument naming the sprite.
    Sprite(std::string name, std::shared_ptr<Texture> texture, Rect rect,
           float pixelsPerUnit = 100.f);

    const std::string& Name() const { return name_; }
    const std::shared_ptr<Texture>& GetTexture() const { return texture_; }
    Rect TextureRect() const { return rect_; }
    Vector2 Size() const { return {rect_.width, rect_.height}; }  // pixels
    float PixelsPerUnit() const { return pixelsPerUnit_; }

private:
    std::string name_;
    std::shared_ptr<Texture> texture_;
    Rect rect_;
    float pixelsPerUnit_;
};

}  // namespace engine
