/*
 * Pins the number and colour helpers to fixed expected values: a float turned into an int32_t, a
 * colour packed into one 32-bit word and unpacked again, and integer sums that stop at the ends of
 * the int range. Colour cases run through a parameterized suite; the other tests hold their inputs
 * in place.
 */
#include "src/framework/NumberExtensions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include "tests/support/CaseName.h"

namespace {

using Extensions::RoundSinged;
using Extensions::SaturatingAdd;
using Extensions::SaturatingSubtract;
using Extensions::ToColor;
using Extensions::ToHex;

TEST(RoundSinged, RoundsTowardZero) {
    struct Case {
        float number;
        int32_t expected;
    };
    // 1e10 and NaN have no int32_t value, and a plain cast of them is undefined in C++, so the
    // helper must settle them itself: the nearest limit for the large ones, 0 for NaN.
    const Case cases[] = {
        {2.7f, 2},
        {-2.7f, -2},
        {0.5f, 0},
        {-0.5f, 0},
        {3.f, 3},
        {1e10f, std::numeric_limits<int32_t>::max()},
        {-1e10f, std::numeric_limits<int32_t>::min()},
        {std::nanf(""), 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RoundSinged(c.number), c.expected) << "of " << c.number;
    }
}

struct ColorCase {
    engine::Color color;
    uint32_t packed;  // 0xAARRGGBB
};

class PackedColor : public ::testing::TestWithParam<ColorCase> {};

TEST_P(PackedColor, ToHexPacksAlphaRedGreenBlueAndToColorUnpacks) {
    // With full alpha the top bit is set and the word is negative as an int32_t, so both sides are
    // compared unsigned.
    EXPECT_EQ(static_cast<uint32_t>(ToHex(GetParam().color)), GetParam().packed);
    engine::Color back = ToColor(static_cast<int32_t>(GetParam().packed));
    // Packing drops the fraction, so a channel may come back up to one step lower: 0.5 * 255 =
    // 127.5 packs as 0x7F, and 127 / 255 is about 0.498.
    EXPECT_NEAR(back.r, GetParam().color.r, 1.f / 255);
    EXPECT_NEAR(back.g, GetParam().color.g, 1.f / 255);
    EXPECT_NEAR(back.b, GetParam().color.b, 1.f / 255);
    EXPECT_NEAR(back.a, GetParam().color.a, 1.f / 255);
}

INSTANTIATE_TEST_SUITE_P(Cases, PackedColor,
                         ::testing::Values(ColorCase{engine::Color::Red(), 0xFFFF0000u},
                                           ColorCase{engine::Color::Green(), 0xFF00FF00u},
                                           ColorCase{{0.f, 0.f, 1.f, 0.f}, 0x000000FFu},
                                           ColorCase{{0.5f, 0.25f, 0.999f, 1.f}, 0xFF7F3FFEu}),
                         [](const auto& paramInfo) {
                             // "Argb", eight hex digits and the terminator take 13 of the 16
                             // bytes.
                             char hex[16];
                             std::snprintf(hex, sizeof hex, "Argb%08X", paramInfo.param.packed);
                             return std::string(hex);
                         });

TEST(Saturating, AddAndSubtractHoldToTheIntRange) {
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
    constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
    EXPECT_EQ(SaturatingAdd(2, 3), 5);
    EXPECT_EQ(SaturatingAdd(kMax, 1), kMax);
    EXPECT_EQ(SaturatingAdd(kMin, -1), kMin);
    // The limits cancel to -1 without clamping, while 0 - kMin below would be one more than kMax.
    EXPECT_EQ(SaturatingAdd(kMax, kMin), -1);
    EXPECT_EQ(SaturatingSubtract(10, 3), 7);
    EXPECT_EQ(SaturatingSubtract(kMin, 1), kMin);
    EXPECT_EQ(SaturatingSubtract(0, kMin), kMax);
    EXPECT_EQ(SaturatingSubtract(kMax, -5), kMax);
}

TEST(ToHex, ChannelsOutsideTheUnitRangeStayInTheirByte) {
    // Unclamped, red 2 would give 510, or 0x1FE, and its carry would reach the alpha byte.
    EXPECT_EQ(static_cast<uint32_t>(ToHex({2.f, -1.f, 0.f, 1.f})), 0xFFFF0000u);
}

}  // namespace
