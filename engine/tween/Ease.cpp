/*
 * Turns linear progress into eased progress, with one formula per curve. Input is clamped to 0..1
 * first, so progress past either end gives the end value.
 */
#include "engine/tween/Ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

float Evaluate(Ease ease, float t) {
    t = std::clamp(t, 0.f, 1.f);
    constexpr float halfPi = std::numbers::pi_v<float> / 2.f;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1.f - std::cos(t * halfPi);
        case Ease::OutSine:
            return std::sin(t * halfPi);
        case Ease::InOutSine:
            return 0.5f * (1.f - std::cos(t * std::numbers::pi_v<float>));
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return t * (2.f - t);
        // Two parabolas that meet at one half: 0.25 gives 0.125, and 0.75 gives 1 - 2 * 0.0625 =
        // 0.875.
        case Ease::InOutQuad:
            return t < 0.5f ? 2.f * t * t : 1.f - 2.f * (1.f - t) * (1.f - t);
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic: {
            float u = 1.f - t;
            return 1.f - u * u * u;
        }
        case Ease::InOutCubic: {
            float u = 1.f - t;
            return t < 0.5f ? 4.f * t * t * t : 1.f - 4.f * u * u * u;
        }
    }
    // Reached only by a value outside the enum, which is treated as linear.
    return t;
}

}  // namespace engine
