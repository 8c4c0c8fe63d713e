/*
 * Builds a sprite and refuses bad geometry: the constructor checks for area, then for fit inside
 * the texture, then the pixel scale, and throws at the first check that fails. The members are set
 * before the checks run, so the messages read name_, the parameter having been moved from.
 */
#include "engine/render/Sprite.h"

#include <stdexcept>

#include "engine/math/NumberToText.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

std::string RectText(Rect r) {
    return "(" + NumberToText(r.x) + ", " + NumberToText(r.y) + ", " + NumberToText(r.width) +
           ", " + NumberToText(r.height) + ")";
}

}  // namespace

Sprite::Sprite(std::string name, std::shared_ptr<Texture> texture, Rect rect, float pixelsPerUnit)
    : name_(std::move(name)),
      texture_(std::move(texture)),
      rect_(rect),
      pixelsPerUnit_(pixelsPerUnit) {
    // The negated form also rejects a NaN size, for which each comparison is false.
    if (!(rect.width > 0.f && rect.height > 0.f)) {
        throw std::invalid_argument("Sprite '" + name_ + "': rect " + RectText(rect) +
                                    " has no area");
    }
    // Touching the far edge is allowed: x = 28 with width 4 fits a texture 32 wide.
    if (texture_ && (rect.x < 0.f || rect.y < 0.f ||
                     rect.x + rect.width > static_cast<float>(texture_->Width()) ||
                     rect.y + rect.height > static_cast<float>(texture_->Height()))) {
        throw std::invalid_argument("Sprite '" + name_ + "': rect " + RectText(rect) +
                                    " leaves texture '" + texture_->Name() + "' of " +
                                    std::to_string(texture_->Width()) + " x " +
                                    std::to_string(texture_->Height()));
    }
    if (!(pixelsPerUnit > 0.f)) {
        throw std::invalid_argument("Sprite '" + name_ + "': pixels per unit " +
                                    NumberToText(pixelsPerUnit) + " is not positive");
    }
}

}  // namespace engine
