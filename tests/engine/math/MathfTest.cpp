/*
 * Checks the scalar helpers against tables and single values, mostly at the edges where they could
 * go wrong: ties in rounding, values outside the int range, NaN, negative input, empty ranges and
 * wrap-around. Interpolation, stepping and wrapping results are compared with a tolerance, since
 * they are computed in float.
 */
#include "engine/math/Mathf.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

namespace engine {
namespace {

struct RoundCase {
    float value;
    int round;
    int floor;
    int ceil;
};

TEST(Mathf, IntegerConversionsRoundHalfToEvenAndSaturate) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Ties go to the even neighbour, so 0.5 gives 0 and 2.5 gives 2, but 1.5 gives 2. Values
    // beyond the int range stop at its limits and NaN becomes 0, because a plain cast of either
    // would be undefined behaviour.
    const RoundCase cases[] = {
        {0.5f, 0, 0, 1},
        {1.5f, 2, 1, 2},
        {2.5f, 2, 2, 3},
        {3.5f, 4, 3, 4},
        {-0.5f, 0, -1, 0},
        {-1.5f, -2, -2, -1},
        {-2.5f, -2, -3, -2},
        {2.4f, 2, 2, 3},
        {2.6f, 3, 2, 3},
        {-2.6f, -3, -3, -2},
        {7.f, 7, 7, 7},
        {1e10f, INT_MAX, INT_MAX, INT_MAX},
        {-1e10f, INT_MIN, INT_MIN, INT_MIN},
        {nan, 0, 0, 0},
    };
    for (const RoundCase& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(Mathf::RoundToInt(c.value), c.round);
        EXPECT_EQ(Mathf::FloorToInt(c.value), c.floor);
        EXPECT_EQ(Mathf::CeilToInt(c.value), c.ceil);
    }
}

TEST(Mathf, MoveTowardsStepsByMaxDeltaAndNeverOvershoots) {
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(0.f, 10.f, 3.f), 3.f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(10.f, 0.f, 3.f), 7.f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(0.f, 10.f, 30.f), 10.f);
    // The gap of 0.5 is smaller than the step of 1, so the result is the target itself.
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(9.5f, 10.f, 1.f), 10.f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(5.f, 5.f, 1.f), 5.f);
}

TEST(Mathf, InterpolationClampsUnlessUnclamped) {
    EXPECT_FLOAT_EQ(Mathf::Lerp(2.f, 4.f, 0.25f), 2.5f);
    EXPECT_FLOAT_EQ(Mathf::Lerp(2.f, 4.f, 1.5f), 4.f);
    EXPECT_FLOAT_EQ(Mathf::Lerp(2.f, 4.f, -1.f), 2.f);
    EXPECT_FLOAT_EQ(Mathf::LerpUnclamped(2.f, 4.f, 1.5f), 5.f);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(2.f, 4.f, 3.5f), 0.75f);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(2.f, 4.f, 9.f), 1.f);
    // An empty range would divide by zero, so the answer is defined as 0.
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(3.f, 3.f, 3.f), 0.f);
    EXPECT_EQ(Mathf::Clamp(12, 0, 10), 10);
    EXPECT_FLOAT_EQ(Mathf::Clamp01(-0.1f), 0.f);
}

struct WrapCase {
    float t;
    float repeat3;     // Repeat(t, 3)
    float pingPong2;   // PingPong(t, 2)
    float deltaAngle;  // DeltaAngle(0, t)
};

TEST(Mathf, WrappingFunctions) {
    // Repeat brings -1 up to 2 by adding 3. PingPong runs up and down with a period of 4, so -1
    // becomes 3 on the way back, which reads 4 - 3 = 1. DeltaAngle reports the range (-180, 180]:
    // 181 becomes -179, and -180 becomes 180.
    const WrapCase cases[] = {
        {0.f, 0.f, 0.f, 0.f},     {1.f, 1.f, 1.f, 1.f},      {3.f, 0.f, 1.f, 3.f},
        {5.f, 2.f, 1.f, 5.f},     {-1.f, 2.f, 1.f, -1.f},    {181.f, 1.f, 1.f, -179.f},
        {180.f, 0.f, 0.f, 180.f}, {-180.f, 0.f, 0.f, 180.f}, {540.f, 0.f, 0.f, 180.f},
        {-350.f, 1.f, 2.f, 10.f},
    };
    for (const WrapCase& c : cases) {
        SCOPED_TRACE(c.t);
        EXPECT_NEAR(Mathf::Repeat(c.t, 3.f), c.repeat3, 1e-4f);
        EXPECT_NEAR(Mathf::PingPong(c.t, 2.f), c.pingPong2, 1e-4f);
        EXPECT_NEAR(Mathf::DeltaAngle(0.f, c.t), c.deltaAngle, 1e-4f);
    }
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(350.f, 10.f), 20.f);
    EXPECT_FLOAT_EQ(Mathf::Repeat(5.f, 0.f), 0.f);
}

TEST(Mathf, SignAndApproximately) {
    // Zero counts as positive, so Sign gives no third result here.
    EXPECT_EQ(Mathf::Sign(0.f), 1.f);
    EXPECT_EQ(Mathf::Sign(-0.001f), -1.f);
    EXPECT_TRUE(Mathf::Approximately(1.f, 1.f + 1e-7f));
    // The tolerance grows with the size of the values: a gap of 0.5 passes at a million, while
    // 0.0001 fails at 1.
    EXPECT_TRUE(Mathf::Approximately(1e6f, 1e6f + 0.5f));
    EXPECT_FALSE(Mathf::Approximately(1.f, 1.0001f));
    EXPECT_FALSE(Mathf::Approximately(0.f, 1e-30f));
    EXPECT_FLOAT_EQ(180.f * Mathf::Deg2Rad, 3.14159265f);
    EXPECT_FLOAT_EQ(Mathf::Rad2Deg * Mathf::Deg2Rad, 1.f);
}

}  // namespace
}  // namespace engine
