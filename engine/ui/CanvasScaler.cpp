/*
 * Validates the scaler's settings, computes the scale and has the canvas on the same object lay
 * out again after each change. A rejected value throws before it is stored, so the previous
 * setting stays in force.
 */
#include "engine/ui/CanvasScaler.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/math/NumberToText.h"
#include "engine/ui/Canvas.h"

namespace engine {

void CanvasScaler::SetReferenceResolution(Vector2 resolution) {
    const bool valid = std::isfinite(resolution.x) && std::isfinite(resolution.y) &&
                       resolution.x > 0.f && resolution.y > 0.f;
    if (!valid) {
        throw std::invalid_argument("CanvasScaler reference resolution must be positive, got " +
                                    NumberToText(resolution.x) + " x " +
                                    NumberToText(resolution.y));
    }
    referenceResolution_ = resolution;
    RefreshCanvas();
}

void CanvasScaler::SetMatchWidthOrHeight(float match) {
    // Negating the range test also rejects NaN, which fails both comparisons.
    if (!(match >= 0.f && match <= 1.f)) {
        throw std::invalid_argument("CanvasScaler match must be between 0 and 1, got " +
                                    NumberToText(match));
    }
    match_ = match;
    RefreshCanvas();
}

float CanvasScaler::ScaleFactorFor(Vector2 screenSize) const {
    const float logWidth = std::log2(screenSize.x / referenceResolution_.x);
    const float logHeight = std::log2(screenSize.y / referenceResolution_.y);
    // With an 800 x 600 reference, a 1600 x 600 screen has logs 1 and 0: match 0 gives 2, match 1
    // gives 1 and match 0.5 gives about 1.41.
    return std::exp2(logWidth + (logHeight - logWidth) * match_);
}

void CanvasScaler::RefreshCanvas() {
    if (Canvas* canvas = GetComponent<Canvas>()) {
        canvas->UpdateLayout();
    }
}

}  // namespace engine
