/*
 * Hands the backend a draw record with the sprite, its tint and its world matrix.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/core/Engine.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/Sprite.h"

namespace engine {

void SpriteRenderer::Submit(RenderBackend& backend) {
    if (!sprite_) {
        return;
    }
    SpriteDraw draw;
    draw.renderer = this;
    // A borrowed pointer: sprite_ keeps the sprite alive during the call.
    draw.sprite = sprite_.get();
    draw.color = color_;
    draw.localToWorld = GetTransform().LocalToWorldMatrix();
    backend.DrawSprite(draw);
}

}  // namespace engine
