#pragma once
// Draws a sprite in the world, tinted by a colour; draws nothing without a sprite.

#include <memory>

#include "engine/math/Color.h"
#include "engine/render/Renderer.h"

namespace engine {

class Sprite;

class SpriteRenderer : public Renderer {
public:
    const std::shared_ptr<engine::Sprite>& Sprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<engine::Sprite> sprite) { sprite_ = std::move(sprite); }
    engine::Color Color() const { return color_; }
    void SetColor(engine::Color color) { color_ = color; }

private:
    void Submit(RenderBackend& backend) override;

    std::shared_ptr<engine::Sprite> sprite_;
    engine::Color color_ = engine::Color::White();
};

}  // namespace engine
