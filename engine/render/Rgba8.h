#pragma once
// Packing of a colour into the 8-bit RGBA pixels of read-backs and PNG images.

#include <array>
#include <cstdint>

#include "engine/math/Color.h"
#include "engine/math/Mathf.h"

namespace engine {

// Each channel clamped to 0..1 and rounded to 0..255.
inline std::array<uint8_t, 4> PackRgba8(Color color) {
    auto channel = [](float value) {
        return static_cast<uint8_t>(Mathf::RoundToInt(Mathf::Clamp01(value) * 255.f));
    };
    return {channel(color.r), channel(color.g), channel(color.b), channel(color.a)};
}

}  // namespace engine
