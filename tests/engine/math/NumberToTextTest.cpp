/*
 * Checks that numbers become the shortest text that still parses back to the same value, including
 * signed zero, NaN and infinity, for both float and double.
 */
#include "engine/math/NumberToText.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace {

TEST(NumberToText, WritesTheShortestTextThatReadsBackTheSameValue) {
    const std::pair<float, const char*> floats[] = {
        {50.5f, "50.5"}, {100.f, "100"},         {0.25f, "0.25"},
        {-5.f, "-5"},    {0.1f, "0.1"},          {1e20f, "1e+20"},
        {0.f, "0"},      {87.25f, "87.25"},      {-0.f, "-0"},
        {3e9f, "3e+09"}, {std::nanf(""), "nan"}, {std::numeric_limits<float>::infinity(), "inf"},
    };
    for (const auto& [value, text] : floats) {
        EXPECT_EQ(engine::NumberToText(value), text);
    }
    EXPECT_EQ(engine::NumberToText(0.1), "0.1");
    // A double needs sixteen digits here, so this would fail if the value were narrowed to float
    // on the way.
    EXPECT_EQ(engine::NumberToText(1.0 / 3.0), "0.3333333333333333");
}

TEST(NumberToText, EveryFloatReadsBackExactly) {
    // The literal 16777217 is 2^24 + 1, which float cannot hold, so it is already rounded before
    // conversion. NaN is left out because it does not compare equal to itself.
    for (float value : {1.f / 3.f, 16777217.f, std::numeric_limits<float>::max(),
                        std::numeric_limits<float>::denorm_min(), -123.456f}) {
        const std::string text = engine::NumberToText(value);
        float back = 0.f;
        std::from_chars(text.data(), text.data() + text.size(), back);
        EXPECT_EQ(back, value) << text;
    }
}

}  // namespace
