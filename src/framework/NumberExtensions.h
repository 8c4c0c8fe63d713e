#pragma once
// Rounding toward zero, saturating int arithmetic, and colours packed as 0xAARRGGBB integers.

#include <cstdint>

#include "engine/math/Color.h"

namespace Extensions {

// Toward zero: 2.7 gives 2, -2.7 gives -2. Beyond the int range it saturates; NaN gives 0.
int32_t RoundSinged(float number);

// a + b and a - b held to the int range instead of overflowing: counters read from the
// preference store may hold any int, a tampered file included.
int32_t SaturatingAdd(int32_t a, int32_t b);
int32_t SaturatingSubtract(int32_t a, int32_t b);

// Bytes alpha, red, green, blue from the most significant down; each byte is the channel
// (clamped to 0..1) times 255, truncated.
int32_t ToHex(engine::Color color);

// The inverse layout: each byte divided by 255.
engine::Color ToColor(int32_t hexVal);

}  // namespace Extensions
