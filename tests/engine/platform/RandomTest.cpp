/*
 * Checks the random generator in two ways: exact sequences for fixed seeds, and the ranges and
 * evenness of large samples. The exact tests depend on the order of calls, because each draw moves
 * the one state that later draws start from. The sampling tests also use fixed seeds, so they give
 * the same result on each run, and their tolerances leave room for a change of seed. Two
 * generators with equal seeds serve as a probe: if they still agree after one of them was called,
 * that call took no draw.
 */
#include "engine/platform/Random.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>
#include <ostream>
#include <set>
#include <stdexcept>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <glm/geometric.hpp>
#include "tests/support/CaseName.h"

namespace engine {
namespace {

constexpr int kDraws = 100000;

TEST(Random, MatchesThePcg32ReferenceSequence) {
    // Published output of the PCG32 demo for seed 42, stream 54.
    Random random(42);
    for (uint32_t expected :
         {0xa15c02b7u, 0x7b47f409u, 0xba1d3330u, 0x83d2f293u, 0xbfa4784bu, 0xcbed606eu}) {
        EXPECT_EQ(random.NextUInt(), expected);
    }
}

// Interleaves the kinds of draw on purpose: if one kind used up a different number of values,
// everything after it would shift and the lists would differ. One call yields 100 floats.
std::vector<float> MixedDraws(Random& random) {
    std::vector<float> draws;
    for (int i = 0; i < 20; ++i) {
        draws.push_back(static_cast<float>(random.Range(-50, 50)));
        draws.push_back(random.Range(-2.5f, 7.0f));
        const glm::vec2 inCircle = random.InsideUnitCircle();
        draws.push_back(inCircle.x);
        draws.push_back(inCircle.y);
        draws.push_back(random.OnUnitSphere().z);
    }
    return draws;
}

TEST(Random, SameSeedGivesSameSequence) {
    Random first(1234);
    Random second(99);
    // Starts from another seed first, so that Seed has to replace the whole state and match a
    // generator constructed with 1234.
    second.Seed(1234);
    const std::vector<float> expected = MixedDraws(first);
    EXPECT_EQ(MixedDraws(second), expected);

    first.Seed(1234);
    EXPECT_EQ(MixedDraws(first), expected) << "reseeding restarts the sequence";

    Random other(1235);
    EXPECT_NE(MixedDraws(other), expected);
}

// The calls form one sequence: reordering them or adding one changes the values of those that
// follow. The hexadecimal literals spell out the floats exactly, and the comparison allows no
// tolerance.
TEST(Random, DerivedDrawsArePinned) {
    // The headless replay depends on these bits staying the same on every machine.
    Random random(7);
    EXPECT_EQ(random.Range(0, 100), 3);
    EXPECT_EQ(random.Range(-3.0f, 3.0f), -0x1.db441p-2f);
    EXPECT_EQ(random.Value(), 0x1.98bc42p-4f);
    EXPECT_EQ(random.InsideUnitCircle(), glm::vec2(0x1.bb337p-2f, 0x1.c961d8p-2f));
    EXPECT_EQ(random.OnUnitSphere(), glm::vec3(-0x1.7c4274p-6f, 0x1.87e4c6p-1f, 0x1.494672p-1f));
}

struct IntRangeCase {
    int min;
    int max;
};

void PrintTo(const IntRangeCase& c, std::ostream* os) {
    *os << c.min << ".." << c.max;
}

class RandomIntRange : public ::testing::TestWithParam<IntRangeCase> {};

TEST_P(RandomIntRange, StaysInsideWithMaxExcluded) {
    const auto [min, max] = GetParam();
    Random random(5);
    int lowest = INT_MAX;
    int highest = INT_MIN;
    for (int i = 0; i < kDraws; ++i) {
        const int value = random.Range(min, max);
        lowest = std::min(lowest, value);
        highest = std::max(highest, value);
    }
    EXPECT_GE(lowest, min);
    EXPECT_LT(highest, max);
    // Widened first because INT_MAX - INT_MIN does not fit in an int. In a narrow range 100000
    // draws must meet both ends, for 0..4 the values 0 and 3; over the full range that cannot be
    // expected.
    if (static_cast<int64_t>(max) - min <= 1000) {
        EXPECT_EQ(lowest, min);
        EXPECT_EQ(highest, max - 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Random, RandomIntRange,
                         ::testing::Values(IntRangeCase{0, 4}, IntRangeCase{-5, 5},
                                           IntRangeCase{3, 4}, IntRangeCase{-1000, -990},
                                           IntRangeCase{INT_MIN, INT_MAX}),
                         [](const auto& info) {
                             // GoogleTest allows letters, digits and underscores in a test name,
                             // so a bound such as -5 cannot go in as it is.
                             return "From" + CaseName::Spelled(info.param.min) + "To" +
                                    CaseName::Spelled(info.param.max);
                         });

// An empty range has one answer and takes no draw: the sequence goes on untouched.
TEST(Random, IntRangeGivesMinWhenEmptyWithoutADraw) {
    Random random(3);
    Random untouched(3);
    EXPECT_EQ(random.Range(5, 5), 5);
    EXPECT_EQ(random.Range(INT_MIN, INT_MIN), INT_MIN);
    EXPECT_EQ(random.NextUInt(), untouched.NextUInt());
}

TEST(Random, IntRangeBelowItsMinThrowsNamingBoth) {
    Random random(3);
    Random untouched(3);
    EXPECT_THAT([&] { random.Range(7, 2); },
                ::testing::ThrowsMessage<std::invalid_argument>(
                    ::testing::StrEq("Random::Range: max 2 is below min 7")));
    // The widest reversed range, whose difference overflows an int. The check below shows that
    // neither refused call took a draw.
    EXPECT_THROW(random.Range(INT_MAX, INT_MIN), std::invalid_argument);
    EXPECT_EQ(random.NextUInt(), untouched.NextUInt());
}

TEST(Random, IntRangeIsEven) {
    Random random(11);
    std::array<int, 6> counts{};
    for (int i = 0; i < 60000; ++i) {
        ++counts[random.Range(0, 6)];
    }
    for (int count : counts) {
        // 60000 draws over 6 values give 10000 each on average with a standard deviation of about
        // 91, so 500 is more than five deviations.
        EXPECT_NEAR(count, 10000, 500);
    }
}

TEST(Random, FloatDrawsStayWithinBothEnds) {
    struct Case {
        float min;
        float max;
    };
    Random random(8);
    // Reversed ends such as 5..-5 are accepted here, while the integer version throws. Near 1e6
    // floats lie 0.0625 apart, so the tolerance of 0.001 used below demands that both ends are hit
    // exactly. For 2..2 the tolerance is 0 and each draw must be 2.
    for (const Case c : {Case{0.0f, 1.0f}, Case{-0.1f, 0.3f}, Case{5.0f, -5.0f},
                         Case{1e6f, 1e6f + 1.0f}, Case{2.0f, 2.0f}}) {
        const float lo = std::min(c.min, c.max);
        const float hi = std::max(c.min, c.max);
        float lowest = hi;
        float highest = lo;
        for (int i = 0; i < kDraws; ++i) {
            const float value = random.Range(c.min, c.max);
            lowest = std::min(lowest, value);
            highest = std::max(highest, value);
        }
        EXPECT_GE(lowest, lo) << c.min << ".." << c.max;
        EXPECT_LE(highest, hi) << c.min << ".." << c.max;
        // Both ends are approached, so neither is cut off.
        EXPECT_LE(lowest - lo, (hi - lo) * 1e-3f) << c.min << ".." << c.max;
        EXPECT_LE(hi - highest, (hi - lo) * 1e-3f) << c.min << ".." << c.max;
    }
}

TEST(Random, ValueCoversTheUnitInterval) {
    Random random(9);
    std::set<int> tenths;
    for (int i = 0; i < kDraws; ++i) {
        const float value = random.Value();
        ASSERT_GE(value, 0.0f);
        ASSERT_LE(value, 1.0f);
        // Value may return 1 itself, which would fall into an eleventh bucket; the min puts it
        // into the last one.
        tenths.insert(std::min(9, static_cast<int>(value * 10.0f)));
    }
    EXPECT_EQ(tenths.size(), 10u);
}

// Share of points closer to the centre than half the radius: r^2 in a disk, r^3 in a ball.
template <class Draw>
double InnerHalfShare(Draw draw) {
    int inner = 0;
    for (int i = 0; i < kDraws; ++i) {
        if (glm::length(draw()) < 0.5f) {
            ++inner;
        }
    }
    return static_cast<double>(inner) / kDraws;
}

TEST(Random, InsideUnitCircleIsUniformInTheDisk) {
    Random random(10);
    for (int i = 0; i < kDraws; ++i) {
        // The small slack is for rounding in the length, which can end up just above 1 for a point
        // on the rim.
        ASSERT_LE(glm::length(random.InsideUnitCircle()), 1.0f + 1e-6f);
    }
    // Half the radius holds 0.5 * 0.5 = 0.25 of the area. Picking angle and radius evenly would
    // crowd the centre and give about 0.5.
    EXPECT_NEAR(InnerHalfShare([&] { return random.InsideUnitCircle(); }), 0.25, 0.01);
}

TEST(Random, InsideUnitSphereIsUniformInTheBall) {
    Random random(12);
    for (int i = 0; i < kDraws; ++i) {
        ASSERT_LE(glm::length(random.InsideUnitSphere()), 1.0f + 1e-6f);
    }
    EXPECT_NEAR(InnerHalfShare([&] { return random.InsideUnitSphere(); }), 0.125, 0.01);
}

TEST(Random, OnUnitSphereHasUnitLengthAndNoPreferredSide) {
    Random random(13);
    // Summed in double so that rounding does not build up over 100000 additions. With no preferred
    // side the points cancel out, leaving a mean about 0.003 long.
    glm::dvec3 sum(0.0);
    for (int i = 0; i < kDraws; ++i) {
        const glm::vec3 point = random.OnUnitSphere();
        ASSERT_NEAR(glm::length(point), 1.0f, 1e-5f);
        sum += glm::dvec3(point);
    }
    EXPECT_LT(glm::length(sum / static_cast<double>(kDraws)), 0.01);
}

}  // namespace
}  // namespace engine
