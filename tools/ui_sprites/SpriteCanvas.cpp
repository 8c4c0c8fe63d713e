/*
 * Paints antialiased shapes on a square canvas of float RGBA and encodes it as PNG. Fill takes a
 * signed distance function, which the helpers at the end can supply: negative inside, 0 on the
 * edge, positive outside, in pixels. Each Fill blends over what is already there, so later shapes
 * cover earlier ones.
 */
#include "tools/ui_sprites/SpriteCanvas.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/render/Png.h"

namespace tools {

SpriteCanvas::SpriteCanvas(int size) : size_(size), rgba_(static_cast<size_t>(size * size) * 4) {}

void SpriteCanvas::Fill(const std::function<float(float, float)>& distance, engine::Color color) {
    for (int y = 0; y < size_; ++y) {
        const float centerY = static_cast<float>(y) + 0.5f;
        for (int x = 0; x < size_; ++x) {
            const float centerX = static_cast<float>(x) + 0.5f;
            // Gives an edge one pixel wide: a pixel centre on the edge is half covered, one 0.5
            // inside is full and one 0.5 outside is empty.
            float coverage = std::clamp(0.5f - distance(centerX, centerY), 0.f, 1.f);
            float alpha = coverage * color.a;
            if (alpha <= 0.f) {
                continue;
            }
            float* p = &rgba_[(static_cast<size_t>(y) * size_ + x) * 4];
            float outAlpha = alpha + p[3] * (1.f - alpha);
            const float source[3] = {color.r, color.g, color.b};
            for (int c = 0; c < 3; ++c) {
                // Stored colours are not multiplied by their alpha, hence the division; outAlpha
                // is above 0 because alpha is.
                p[c] = (source[c] * alpha + p[c] * p[3] * (1.f - alpha)) / outAlpha;
            }
            p[3] = outAlpha;
        }
    }
}

std::vector<uint8_t> SpriteCanvas::EncodePng() const {
    std::vector<uint8_t> bytes(rgba_.size());
    std::transform(rgba_.begin(), rgba_.end(), bytes.begin(), [](float v) {
        return static_cast<uint8_t>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f));
    });
    return engine::EncodePng(size_, size_, bytes);
}

float CircleDistance(float x, float y, float cx, float cy, float radius) {
    return std::hypot(x - cx, y - cy) - radius;
}

float RingDistance(float x, float y, float cx, float cy, float radius, float halfWidth) {
    return std::abs(CircleDistance(x, y, cx, cy, radius)) - halfWidth;
}

float RoundedBoxDistance(float x, float y, float cx, float cy, float halfWidth, float halfHeight,
                         float corner) {
    float qx = std::abs(x - cx) - (halfWidth - corner);
    float qy = std::abs(y - cy) - (halfHeight - corner);
    float outside = std::hypot(std::max(qx, 0.f), std::max(qy, 0.f));
    // Inside, the larger of qx and qy tells the nearest side. At the centre of a box with half
    // sizes 10 and 6 and corner 2 they are -8 and -4, giving -4 - 2 = -6.
    return outside + std::min(std::max(qx, qy), 0.f) - corner;
}

float ArcDistance(float x, float y, float cx, float cy, float radius, float from, float to,
                  float halfWidth) {
    float angle = std::atan2(y - cy, x - cx) * 180.f / std::numbers::pi_v<float>;
    // atan2 ends at 180 degrees, so an arc across that line needs the turn added: for 150 to 210,
    // a point at -170 becomes 190.
    if (angle < from) {
        angle += 360.f;
    }
    if (angle >= from && angle <= to) {
        return RingDistance(x, y, cx, cy, radius, halfWidth);
    }
    auto end = [&](float degrees) {
        float r = degrees * std::numbers::pi_v<float> / 180.f;
        return CircleDistance(x, y, cx + radius * std::cos(r), cy + radius * std::sin(r),
                              halfWidth);
    };
    // Beyond the arc's span the nearer end counts, as a disc of the stroke's half width, which
    // rounds the ends.
    return std::min(end(from), end(to));
}

}  // namespace tools
