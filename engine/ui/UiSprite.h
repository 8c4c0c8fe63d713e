#pragma once
// A sprite as the UI toolkit knows it: which texture, its natural size in pixels and its
// nine-slice border. Sprites are designer data shared by many images, so they are held
// through SpriteRef (immutable and shared: swapping an image's sprite never allocates).

#include <memory>
#include <string>
#include <vector>

#include "engine/math/Vector.h"

namespace engine {

struct UiSprite {
    std::string name;
    std::string textureName;      // the texture the renderer maps this sprite to
    Vector2 pixelSize{0.f, 0.f};  // natural size: what SetNativeSize gives an image
    Vector4 border{0.f};          // nine-slice insets in pixels: left, bottom, right, top
};

using SpriteRef = std::shared_ptr<const UiSprite>;

inline SpriteRef MakeSprite(std::string name, std::string textureName, Vector2 pixelSize,
                            Vector4 border = Vector4(0.f)) {
    return std::make_shared<const UiSprite>(
        UiSprite{std::move(name), std::move(textureName), pixelSize, border});
}

// The sprites that a text label's <sprite=N> tags pick by index.
struct UiSpriteAsset {
    std::string name;
    std::vector<SpriteRef> sprites;

    // The sprite at `index`, or nullptr when the asset has none there.
    const UiSprite* Find(int index) const {
        return index >= 0 && index < static_cast<int>(sprites.size()) ? sprites[index].get()
                                                                      : nullptr;
    }
};

using SpriteAssetRef = std::shared_ptr<const UiSpriteAsset>;

}  // namespace engine
