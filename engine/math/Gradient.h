#pragma once
// A colour ramp over 0..1 made of colour keys and separate alpha keys, as designers author it.

#include <cstddef>
#include <vector>

#include "engine/math/Color.h"

namespace engine {

enum class GradientMode {
    Blend,  // linear between neighbouring keys
    Fixed,  // steps: the first key at or after t
};

struct GradientColorKey {
    Color color;  // its alpha is ignored: alpha comes from the alpha keys
    float time = 0.f;
};

struct GradientAlphaKey {
    float alpha = 1.f;
    float time = 0.f;
};

class Gradient {
public:
    static constexpr std::size_t MaxKeys = 8;  // per kind, as the designer tool allows

    Gradient() = default;
    // Throws std::invalid_argument as SetKeys does.
    Gradient(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys,
             GradientMode mode = GradientMode::Blend);

    // Sorts the keys by time (stable). Throws std::invalid_argument, keeping the old keys, when a
    // kind has more than MaxKeys keys or a key time is outside 0..1.
    void SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys);
    const std::vector<GradientColorKey>& ColorKeys() const { return colorKeys_; }
    const std::vector<GradientAlphaKey>& AlphaKeys() const { return alphaKeys_; }

    GradientMode Mode() const { return mode_; }
    void SetMode(GradientMode mode) { mode_ = mode; }

    // The colour at t; the first and last keys hold beyond them. Without colour keys the colour
    // is white, without alpha keys the alpha is 1. Does not allocate.
    Color Evaluate(float t) const;

private:
    std::vector<GradientColorKey> colorKeys_;
    std::vector<GradientAlphaKey> alphaKeys_;
    GradientMode mode_ = GradientMode::Blend;
};

}  // namespace engine
