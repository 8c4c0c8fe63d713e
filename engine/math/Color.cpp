/*
 * Blends two colours channel by channel, clamping the factor once so that all four channels share
 * it.
 */
#include "engine/math/Color.h"

#include "engine/math/Mathf.h"

namespace engine {

Color Color::Lerp(Color from, Color to, float t) {
    const float f = Mathf::Clamp01(t);
    return {Mathf::LerpUnclamped(from.r, to.r, f), Mathf::LerpUnclamped(from.g, to.g, f),
            Mathf::LerpUnclamped(from.b, to.b, f), Mathf::LerpUnclamped(from.a, to.a, f)};
}

}  // namespace engine
