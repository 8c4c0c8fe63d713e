// The web build's stand-ins for the floating-point std::to_chars / std::from_chars
// (web/compat/LibcxxCompat.h) against the desktop's standard library: the level lines and the
// store the browser writes must read as the desktop's.

#include "web/compat/LibcxxCompat.h"

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

// std::to_chars writes no terminating zero, so the text is cut at the returned pointer. 64
// characters are ample: the shortest text of a double takes at most 24.
template <class T>
std::string Standard(T value) {
    std::array<char, 64> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return std::string(buffer.data(), result.ptr);
}

// The error code is checked with EXPECT because ASSERT can only be used in functions that return
// void.
template <class T>
std::string Compat(T value) {
    std::array<char, 64> buffer{};
    const auto result =
        web_compat::ShortestToChars(buffer.data(), buffer.data() + buffer.size(), value);
    EXPECT_EQ(result.ec, std::errc{});
    return std::string(buffer.data(), result.ptr);
}

TEST(LibcxxCompatTest, ToCharsWritesTheStandardShortestText) {
    // The values lie around the switch between plain and exponent notation, where the shorter text
    // wins and a tie goes to the plain one: 0.001 stays "0.001", but 1e-4 becomes "1e-04".
    const std::vector<double> table = {
        0.0,      -0.0,   1.0,    -1.0,  100.0,  87.5,    0.1,  1e-4, 1e-5,  1e6,   1e7,       1e21,
        123456.0, 0.3333, 2.5e-8, 1e300, 5e-324, 65536.0, 1e15, 1e16, 99.99, 0.001, 12345678.9};
    for (double value : table) {
        EXPECT_EQ(Compat(value), Standard(value)) << value;
        // Floats need their own pass because the shortest text depends on the type's precision:
        // 99.99 as a float is "99.99", while the same value widened to a double needs more digits.
        EXPECT_EQ(Compat(static_cast<float>(value)), Standard(static_cast<float>(value))) << value;
    }
    for (double special :
         {std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
          std::numeric_limits<double>::quiet_NaN()}) {
        // Comparing texts also works for NaN, which is unequal to itself as a number.
        EXPECT_EQ(Compat(special), Standard(special));
    }
    // The fixed seed gives the same values on every run, so a failure can be repeated.
    std::mt19937 random(5);
    for (int i = 0; i < 20000; ++i) {
        // Random bit patterns reach all exponents, tiny and huge, which evenly spread values would
        // hardly do. The double reuses these bits as its upper half.
        const auto bits = static_cast<uint32_t>(random());
        const float value = std::bit_cast<float>(bits);
        const double wide = std::bit_cast<double>((uint64_t{bits} << 32) | random());
        // NaNs with a random sign and payload are left out; the plain quiet one is checked above.
        if (!std::isnan(value)) {
            ASSERT_EQ(Compat(value), Standard(value)) << bits;
        }
        if (!std::isnan(wide)) {
            ASSERT_EQ(Compat(wide), Standard(wide)) << bits;
        }
    }
}

TEST(LibcxxCompatTest, ToCharsSaysWhenTheRoomIsTooSmall) {
    // "87.5" needs four characters and gets three. On failure the pointer is the end of the
    // buffer, not the end of some partial text.
    std::array<char, 3> buffer{};
    const auto result =
        web_compat::ShortestToChars(buffer.data(), buffer.data() + buffer.size(), 87.5f);
    EXPECT_EQ(result.ec, std::errc::value_too_large);
    EXPECT_EQ(result.ptr, buffer.data() + buffer.size());
}

TEST(LibcxxCompatTest, FromCharsReadsAsTheStandardDoes) {
    // Unlike strtod, from_chars refuses a leading '+' or space. It also stops at the first
    // character that doesn't fit: "2.5kg" reads three characters, and "0x1p3" only the "0".
    const std::vector<std::string> table = {"87.5", "-0.25", "1e-05", "3",  ".5",    "1e40",
                                            "+1",   " 1",    "abc",   "",   "0x1p3", "inf",
                                            "-nan", "2.5kg", "-",     "1e", "5e-50"};
    for (const std::string& text : table) {
        float expected = -7.f;
        float actual = -7.f;
        const auto want = std::from_chars(text.data(), text.data() + text.size(), expected);
        const auto got = web_compat::FromChars(text.data(), text.data() + text.size(), actual);
        EXPECT_EQ(got.ec, want.ec) << text;
        EXPECT_EQ(got.ptr - text.data(), want.ptr - text.data()) << text;
        // The value is compared only after a successful read, and never for NaN, which would be
        // unequal even when both sides agree.
        if (want.ec == std::errc{} && !std::isnan(expected)) {
            EXPECT_EQ(actual, expected) << text;
        }
    }
}

}  // namespace
