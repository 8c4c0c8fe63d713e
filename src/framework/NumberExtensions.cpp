/*
 * Keeps number and colour conversions inside their target ranges by clamping or widening before
 * each narrowing cast.
 */
#include "src/framework/NumberExtensions.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Extensions {
namespace {

uint32_t ChannelByte(float channel) {
    return static_cast<uint32_t>(std::clamp(channel, 0.f, 1.f) * 255.f);
}

float ByteChannel(uint32_t packed, int shift) {
    return static_cast<float>((packed >> shift) & 0xFFu) / 255.f;
}

int32_t ToIntRange(int64_t value) {
    return static_cast<int32_t>(std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

}  // namespace

// Widening one operand makes the whole sum 64-bit: 2147483647 + 1 is 2147483648, then clamped back
// to 2147483647.
int32_t SaturatingAdd(int32_t a, int32_t b) {
    return ToIntRange(int64_t{a} + b);
}

int32_t SaturatingSubtract(int32_t a, int32_t b) {
    return ToIntRange(int64_t{a} - b);
}

int32_t RoundSinged(float number) {
    // NaN would fail both range tests below and reach the cast, so it is caught first.
    if (std::isnan(number)) {
        return 0;
    }
    // 2^31 is exact in float; every float below it converts without overflow.
    constexpr float kLimit = 2147483648.f;
    if (number >= kLimit) {
        return std::numeric_limits<int32_t>::max();
    }
    // The test is strict because -2^31 itself is a valid int32_t.
    if (number < -kLimit) {
        return std::numeric_limits<int32_t>::min();
    }
    return static_cast<int32_t>(number);
}

int32_t ToHex(engine::Color color) {
    // Opaque red packs to 0xFFFF0000, which is negative once returned as int32_t.
    uint32_t packed = ChannelByte(color.a) << 24 | ChannelByte(color.r) << 16 |
                      ChannelByte(color.g) << 8 | ChannelByte(color.b);
    return static_cast<int32_t>(packed);
}

engine::Color ToColor(int32_t hexVal) {
    auto packed = static_cast<uint32_t>(hexVal);
    return {ByteChannel(packed, 16), ByteChannel(packed, 8), ByteChannel(packed, 0),
            ByteChannel(packed, 24)};
}

}  // namespace Extensions
