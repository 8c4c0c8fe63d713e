#pragma once
// A small RGBA canvas for drawing the UI's sprites from shapes: every shape is a signed
// distance (negative inside, in pixels), filled with one pixel of anti-aliasing.

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/math/Color.h"

namespace tools {

class SpriteCanvas {
public:
    explicit SpriteCanvas(int size);

    int Size() const { return size_; }
    // Blends `color` over every pixel whose centre is inside `distance` (x, y in pixels from
    // the bottom-left corner).
    void Fill(const std::function<float(float x, float y)>& distance, engine::Color color);
    std::vector<uint8_t> EncodePng() const;

private:
    int size_;
    std::vector<float> rgba_;  // straight alpha, bottom row first
};

// Signed distances of the shapes the sprites are made of.
float CircleDistance(float x, float y, float cx, float cy, float radius);
float RingDistance(float x, float y, float cx, float cy, float radius, float halfWidth);
float RoundedBoxDistance(float x, float y, float cx, float cy, float halfWidth, float halfHeight,
                         float corner);
// A circular arc (a mouth) from angle `from` to `to` (degrees, 0 = +x, counter-clockwise).
float ArcDistance(float x, float y, float cx, float cy, float radius, float from, float to,
                  float halfWidth);

}  // namespace tools
