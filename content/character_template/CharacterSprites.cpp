/*
 * Paints two small sprites in code. Draw asks an alpha function for the opacity of each pixel and
 * gives them all one colour. Each public method keeps its sprite in a function-local static, so it
 * is painted on the first call and shared by later ones.
 */
#include "content/character_template/CharacterSprites.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"

namespace {

constexpr int kSize = 64;

// A kSize square texture whose alpha at each pixel centre (u, v in 0..1) is `alpha(u, v)`.
std::shared_ptr<engine::Sprite> Draw(const char* name, engine::Color color,
                                     const std::function<float(float, float)>& alpha) {
    auto texture = std::make_shared<engine::Texture2D>(kSize, kSize, name);
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            // The half pixel moves the sample to the pixel's centre and keeps the picture
            // symmetric: x 0 gives about 0.008 and x 63 about 0.992.
            const float u = (static_cast<float>(x) + 0.5f) / kSize;
            const float v = (static_cast<float>(y) + 0.5f) / kSize;
            texture->SetPixel(x, y, {color.r, color.g, color.b, alpha(u, v)});
        }
    }
    texture->Apply();
    return std::make_shared<engine::Sprite>(name, texture, engine::Rect{0.f, 0.f, kSize, kSize},
                                            static_cast<float>(kSize));
}

}  // namespace

std::shared_ptr<engine::Sprite> CharacterSprites::FaceLineFrame() {
    static const std::shared_ptr<engine::Sprite> sprite =
        Draw("FaceLineFrame", {1.f, 1.f, 1.f, 1.f}, [](float u, float v) {
            // The distance to the nearest side. Pixel 3 lies at 3.5 / 64 = 0.055 and is drawn,
            // pixel 4 at 0.070 is not, so the frame is 4 pixels wide.
            const float edge = std::min({u, v, 1.f - u, 1.f - v});
            return edge < 0.06f ? 0.9f : 0.f;
        });
    return sprite;
}

std::shared_ptr<engine::Sprite> CharacterSprites::DoneMark() {
    static const std::shared_ptr<engine::Sprite> sprite =
        Draw("DoneMark", {0.3f, 0.85f, 0.4f, 1.f}, [](float u, float v) {
            const float distance = std::hypot(u - 0.5f, v - 0.5f);
            // A disc with a soft rim: the distance inside the rim, in pixels, is halved, so alpha
            // is 0.5 one pixel in and full from two pixels in. Outside the disc the value is
            // negative and clamps to 0.
            return std::clamp((0.5f - distance) * kSize * 0.5f, 0.f, 1.f);
        });
    return sprite;
}
