/*
 * Checks curve evaluation and the rules for keys. Curves are built from key lists, from the Linear
 * and EaseInOut factories or by AddKey, then sampled with Evaluate and compared with values worked
 * out by hand. Keys end up ordered by time whatever order they are given in, and two keys may not
 * share a time.
 */
#include "engine/math/AnimationCurve.h"

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>

namespace engine {
namespace {

// Leaves 0 with slope 2, passes 1 flat, arrives at 5 with slope 4.
AnimationCurve ThreeKeys() {
    // A key lists time, value, in tangent and out tangent. The key at 3 comes first here, so the
    // tests using this curve also depend on sorting.
    return AnimationCurve({{3.f, 5.f, 4.f, 0.f}, {0.f, 0.f, 0.f, 2.f}, {1.f, 1.f, 0.f, 0.f}});
}

struct SampleCase {
    float time;
    float value;
};

TEST(AnimationCurve, EvaluatesHermiteSegmentsWithTheirTangents) {
    const AnimationCurve curve = ThreeKeys();
    // Tangents are scaled by the segment's length in time, which is the factor 2 in the sample at
    // time 2.
    const SampleCase cases[] = {
        {-1.f, 0.f},                 // held before the first key
        {0.f, 0.f},  {0.5f, 0.75f},  // 0.125 * 2 from the out tangent + 0.5 * 1
        {1.f, 1.f},  {2.f, 2.f},     // 0.5 + 2.5 - 0.125 * 2 * 4 from the in tangent
        {3.f, 5.f},  {10.f, 5.f},    // held after the last key
    };
    for (const SampleCase& c : cases) {
        SCOPED_TRACE(c.time);
        EXPECT_NEAR(curve.Evaluate(c.time), c.value, 1e-5f);
    }
}

TEST(AnimationCurve, LinearAndEaseInOut) {
    // The arguments are start time, start value, end time and end value. The slope is (5 - 1) / (2
    // - 0) = 2, so time 1.5 gives 1 + 3 = 4.
    const AnimationCurve linear = AnimationCurve::Linear(0.f, 1.f, 2.f, 5.f);
    EXPECT_FLOAT_EQ(linear.Evaluate(0.5f), 2.f);
    EXPECT_FLOAT_EQ(linear.Evaluate(1.5f), 4.f);

    const AnimationCurve ease = AnimationCurve::EaseInOut(0.f, 0.f, 1.f, 1.f);
    EXPECT_FLOAT_EQ(ease.Evaluate(0.25f), 0.15625f);  // 3s^2 - 2s^3
    EXPECT_FLOAT_EQ(ease.Evaluate(0.5f), 0.5f);

    // Start and end share a time, so there is no slope to compute and a single key with the start
    // value remains.
    const AnimationCurve instant = AnimationCurve::Linear(1.f, 3.f, 1.f, 7.f);
    EXPECT_EQ(instant.Length(), 1);
    EXPECT_FLOAT_EQ(instant.Evaluate(5.f), 3.f);
}

TEST(AnimationCurve, InfiniteTangentHoldsTheValue) {
    const float infinity = std::numeric_limits<float>::infinity();
    const AnimationCurve stepped({{0.f, 1.f, 0.f, infinity}, {1.f, 3.f, 0.f, 0.f}});
    EXPECT_FLOAT_EQ(stepped.Evaluate(0.99f), 1.f);
    EXPECT_FLOAT_EQ(stepped.Evaluate(1.f), 3.f);
}

TEST(AnimationCurve, AddKeyKeepsTimeOrderAndLastKeyTime) {
    AnimationCurve curve;
    EXPECT_FLOAT_EQ(curve.LastKeyTime(), 0.f);
    EXPECT_FLOAT_EQ(curve.Evaluate(1.f), 0.f);

    // AddKey returns the index where the key landed: 0.5 goes before 2, then 1 goes between them.
    // A second key at time 1 returns -1 and leaves the first one's value in place.
    EXPECT_EQ(curve.AddKey({2.f, 4.f}), 0);
    EXPECT_FLOAT_EQ(curve.Evaluate(-3.f), 4.f);
    EXPECT_EQ(curve.AddKey({0.5f, 1.f}), 0);
    EXPECT_EQ(curve.AddKey({1.f, 2.f}), 1);
    EXPECT_EQ(curve.AddKey({1.f, 9.f}), -1);
    EXPECT_EQ(curve.Length(), 3);
    EXPECT_FLOAT_EQ(curve.Keys()[1].value, 2.f);
    EXPECT_FLOAT_EQ(curve.LastKeyTime(), 2.f);
    EXPECT_FLOAT_EQ(ThreeKeys().LastKeyTime(), 3.f);
}

TEST(AnimationCurve, RejectsBadKeyTimes) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // The constructor throws on a duplicate time, whereas AddKey reports it with -1.
    EXPECT_THROW(AnimationCurve({{1.f, 0.f}, {1.f, 2.f}}), std::invalid_argument);
    EXPECT_THROW(AnimationCurve({{nan, 0.f}}), std::invalid_argument);
    AnimationCurve curve = ThreeKeys();
    EXPECT_THROW(curve.AddKey({std::numeric_limits<float>::infinity(), 0.f}),
                 std::invalid_argument);
    EXPECT_EQ(curve.Length(), 3);
    try {
        AnimationCurve({{0.5f, 0.f}, {0.5f, 2.f}});
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "AnimationCurve: two keys at time 0.5");
    }
}

}  // namespace
}  // namespace engine
