#pragma once
// Easing functions: map linear progress 0..1 to eased progress (0 -> 0, 1 -> 1).

#include <cstdint>

namespace engine {

enum class Ease : uint8_t {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,  // the default ease of a new tween
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
};

float Evaluate(Ease ease, float t);

}  // namespace engine
