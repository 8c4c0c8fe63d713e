/*
 * Checks stepping, interpolation, distance and normalising for 3D and 2D vectors. Results that
 * must land on an endpoint are compared exactly, and computed points in between with a tolerance.
 */
#include "engine/math/Vector.h"

#include <gtest/gtest.h>

#include "tests/engine/math/Near.h"

namespace engine {
namespace {

using testing::Near;

TEST(Vec3, MoveTowardsStepsAlongTheLineAndNeverOvershoots) {
    const Vector3 start{1.f, 2.f, 3.f};
    const Vector3 target{1.f, 6.f, 6.f};  // 5 away
    // The offset is (0, 4, 3) with length 5, so a step of 2.5 covers half of it.
    EXPECT_TRUE(Near(Vec3::MoveTowards(start, target, 2.5f), Vector3{1.f, 4.f, 4.5f}));
    EXPECT_EQ(Vec3::MoveTowards(start, target, 5.f), target);
    EXPECT_EQ(Vec3::MoveTowards(start, target, 100.f), target);
    EXPECT_EQ(Vec3::MoveTowards(target, target, 1.f), target);

    // Repeated small steps land exactly on the target and stay there.
    Vector3 current = start;
    // Eleven steps cover 4.95 of the 5 units, and the twelfth finds less than a full step left and
    // returns the target itself.
    for (int step = 0; step < 12; ++step) {
        current = Vec3::MoveTowards(current, target, 0.45f);
    }
    EXPECT_EQ(current, target);
}

TEST(Vec3, LerpClampsAndNormalizedKeepsZero) {
    const Vector3 a{0.f, 0.f, 0.f};
    const Vector3 b{2.f, 4.f, -2.f};
    EXPECT_TRUE(Near(Vec3::Lerp(a, b, 0.5f), Vector3{1.f, 2.f, -1.f}));
    EXPECT_EQ(Vec3::Lerp(a, b, 3.f), b);
    EXPECT_EQ(Vec3::Lerp(a, b, -3.f), a);
    EXPECT_FLOAT_EQ(Vec3::Distance(a, b), std::sqrt(24.f));

    EXPECT_TRUE(Near(Vec3::Normalized({0.f, 3.f, 4.f}), Vector3{0.f, 0.6f, 0.8f}));
    EXPECT_EQ(Vec3::Normalized(Vec3::Zero()), Vec3::Zero());
    // A vector this short counts as zero, so tiny rounding noise is not blown up into a direction.
    EXPECT_EQ(Vec3::Normalized({1e-7f, 0.f, 0.f}), Vec3::Zero());
}

TEST(Vec2, MoveTowardsLerpAndDistance) {
    const Vector2 a{0.f, 0.f};
    const Vector2 b{3.f, 4.f};
    // The offset (3, 4) has length 5, so one unit along it is (0.6, 0.8).
    EXPECT_TRUE(Near(Vec2::MoveTowards(a, b, 1.f), Vector2{0.6f, 0.8f}));
    EXPECT_EQ(Vec2::MoveTowards(a, b, 6.f), b);
    EXPECT_EQ(Vec2::Lerp(a, b, 2.f), b);
    EXPECT_TRUE(Near(Vec2::Lerp(a, b, 0.5f), Vector2{1.5f, 2.f}));
    EXPECT_FLOAT_EQ(Vec2::Distance(a, b), 5.f);
}

}  // namespace
}  // namespace engine
