/*
 * Checks rotations: conversion to and from Euler angles, building from an axis or a view
 * direction, interpolation, stepping and inversion. Different angles, and the quaternions q and
 * -q, can describe the same rotation, so most checks compare the angle between rotations or the
 * effect on a vector instead of raw components. Exact equality is kept for results that must be a
 * given value, such as Identity for a zero axis. Angles are in degrees throughout.
 */
#include "engine/math/Quat.h"

#include <gtest/gtest.h>

#include <cmath>

#include <glm/geometric.hpp>

#include "tests/engine/math/Near.h"

namespace engine {
namespace {

using testing::Near;
using testing::NearAngles;

struct EulerCase {
    Vector3 input;
    Vector3 readBack;  // what ToEuler reports: each angle in [0, 360)
};

TEST(Quat, EulerRoundTrip) {
    // Angles come back wrapped: -45 reads as 315, and 725 as 725 - 720 = 5. At x = 90 the result
    // is y - z, so 30 and 20 give 10; at x = -90 it is y + z, giving 50.
    const EulerCase cases[] = {
        {{0.f, 0.f, 0.f}, {0.f, 0.f, 0.f}},
        {{10.f, 20.f, 30.f}, {10.f, 20.f, 30.f}},
        {{-45.f, -90.f, -10.f}, {315.f, 270.f, 350.f}},
        {{370.f, 725.f, -20.f}, {10.f, 5.f, 340.f}},
        {{0.f, 359.9f, 0.f}, {0.f, 359.9f, 0.f}},
        {{0.f, -0.001f, 0.f}, {0.f, 359.999f, 0.f}},
        {{100.f, 0.f, 0.f}, {80.f, 180.f, 180.f}},  // x beyond 90 flips y and z
        {{89.f, 40.f, 15.f}, {89.f, 40.f, 15.f}},
        // At the poles the z turn folds into y.
        {{90.f, 30.f, 0.f}, {90.f, 30.f, 0.f}},
        {{90.f, 30.f, 20.f}, {90.f, 10.f, 0.f}},
        {{-90.f, 30.f, 20.f}, {270.f, 50.f, 0.f}},
        {{270.f, 0.f, 0.f}, {270.f, 0.f, 0.f}},
        {{450.f, -30.f, 0.f}, {90.f, 330.f, 0.f}},
    };
    for (const EulerCase& c : cases) {
        SCOPED_TRACE(glm::to_string(c.input));
        const Quaternion q = Quat::Euler(c.input);
        const Vector3 euler = Quat::ToEuler(q);
        EXPECT_TRUE(NearAngles(euler, c.readBack));
        // NearAngles ignores whole turns and would accept -45 for 315, so the range is checked
        // separately.
        for (int i = 0; i < 3; ++i) {
            EXPECT_GE(euler[i], 0.f);
            EXPECT_LT(euler[i], 360.f);
        }
        // The angles may differ from the input, but turning them back into a quaternion must give
        // the same rotation.
        EXPECT_LT(Quat::Angle(Quat::Euler(euler), q), 1e-3f);
    }
}

TEST(Quat, ToEulerIsStableForRotationsNearThePoles) {
    for (float x : {89.99f, 89.999f, 89.9999f, 90.f, 90.0001f, 269.999f}) {
        SCOPED_TRACE(x);
        // Close to a pole, y and z can trade against each other, so the test compares the rebuilt
        // rotation and not the three angles.
        const Quaternion q = Quat::Euler({x, 25.f, 40.f});
        EXPECT_LT(Quat::Angle(Quat::Euler(Quat::ToEuler(q)), q), 0.01f);
    }
}

struct DirectionCase {
    Vector3 euler;
    Vector3 direction;
    Vector3 expected;
};

TEST(Quat, EulerTurnsZThenXThenY) {
    // The first four rows fix the direction of each turn: +y takes forward to right, +x takes
    // forward to down, and +z takes right to up. The combined rows then give a different result if
    // the order of turns changes.
    const DirectionCase cases[] = {
        {{0.f, 90.f, 0.f}, Vec3::Forward(), Vec3::Right()},
        {{0.f, -90.f, 0.f}, Vec3::Forward(), Vec3::Left()},
        {{90.f, 0.f, 0.f}, Vec3::Forward(), Vec3::Down()},
        {{0.f, 0.f, 90.f}, Vec3::Right(), Vec3::Up()},
        // x before y: forward goes down first, and the y turn keeps it down.
        {{90.f, 90.f, 0.f}, Vec3::Forward(), Vec3::Down()},
        // z before y: right goes up first, and the y turn keeps it up.
        {{0.f, 90.f, 90.f}, Vec3::Right(), Vec3::Up()},
        // z before x: right goes up, then the x turn takes up to forward.
        {{90.f, 0.f, 90.f}, Vec3::Right(), Vec3::Forward()},
    };
    for (const DirectionCase& c : cases) {
        SCOPED_TRACE(glm::to_string(c.euler));
        EXPECT_TRUE(Near(Quat::Rotate(Quat::Euler(c.euler), c.direction), c.expected));
    }
    EXPECT_TRUE(
        Near(Quat::Rotate(Quat::AngleAxis(90.f, Vec3::Up()), Vec3::Forward()), Vec3::Right()));
}

TEST(Quat, LookRotationPointsForwardAndKeepsUpUpright) {
    // The directions need not have unit length, which is why the expected value below is
    // normalised.
    for (const Vector3 forward :
         {Vector3{1.f, 0.f, 0.f}, Vector3{0.f, 0.f, -1.f}, Vector3{1.f, 1.f, 1.f},
          Vector3{0.3f, -0.8f, 0.2f}, Vector3{0.f, 0.f, 5.f}}) {
        SCOPED_TRACE(glm::to_string(forward));
        const Quaternion q = Quat::LookRotation(forward);
        EXPECT_TRUE(Near(Quat::Rotate(q, Vec3::Forward()), glm::normalize(forward)));
        // Up stays in the plane of forward and world up, on the upper side: no roll.
        EXPECT_NEAR(glm::dot(Quat::Rotate(q, Vec3::Right()), Vec3::Up()), 0.f, 1e-5f);
        EXPECT_GT(glm::dot(Quat::Rotate(q, Vec3::Up()), Vec3::Up()), 0.f);
    }

    // With an up vector perpendicular to forward, the rotated up matches it exactly, which shows
    // that the second argument controls the roll.
    const Quaternion rolled = Quat::LookRotation(Vec3::Forward(), Vec3::Right());
    EXPECT_TRUE(Near(Quat::Rotate(rolled, Vec3::Up()), Vec3::Right()));
    EXPECT_TRUE(Near(Quat::Rotate(rolled, Vec3::Forward()), Vec3::Forward()));
}

struct LookCase {
    Vector3 forward;
    Vector3 up;
};

TEST(Quat, LookRotationDegenerateInputs) {
    EXPECT_EQ(Quat::LookRotation(Vec3::Zero()), Quat::Identity());

    // Forward parallel to up, or a zero up, leaves no sideways axis to compute. The roll is then
    // open, so the loop checks the direction and unit length but not the up vector.
    const LookCase degenerate[] = {
        {Vec3::Up(), Vec3::Up()},
        {Vec3::Down(), Vec3::Up()},
        {Vec3::Back(), Vec3::Forward()},  // also opposite to +z
        {Vec3::Forward(), Vec3::Zero()},
    };
    for (const LookCase& c : degenerate) {
        SCOPED_TRACE(glm::to_string(c.forward) + " up " + glm::to_string(c.up));
        const Quaternion q = Quat::LookRotation(c.forward, c.up);
        EXPECT_TRUE(Near(Quat::Rotate(q, Vec3::Forward()), c.forward));
        EXPECT_NEAR(glm::length(q), 1.f, 1e-5f);
    }
}

TEST(Quat, SlerpAndLerpTakeTheShortestWay) {
    const Quaternion start = Quat::Identity();
    // 270 degrees one way is 90 the other; -q is the same rotation as q.
    const Quaternion end = Quat::AngleAxis(270.f, Vec3::Up());
    // A turn of 270 about up equals 90 to the left. Half of that is 45, so forward ends up midway
    // between left and forward, with both components of size sqrt(0.5).
    const Vector3 halfway{-std::sqrt(0.5f), 0.f, std::sqrt(0.5f)};
    for (const Quaternion target : {end, -end}) {
        EXPECT_TRUE(Near(Quat::Rotate(Quat::Slerp(start, target, 0.5f), Vec3::Forward()), halfway));
        EXPECT_TRUE(Near(Quat::Rotate(Quat::Lerp(start, target, 0.5f), Vec3::Forward()), halfway));
    }
    // A third of the short 90-degree arc is 30, leaving 60. Along the long way it would have been
    // 90.
    const Quaternion third = Quat::Slerp(start, end, 1.f / 3.f);
    EXPECT_NEAR(Quat::Angle(start, third), 30.f, 1e-3f);
    EXPECT_NEAR(Quat::Angle(third, end), 60.f, 1e-3f);

    // Factors outside 0..1 are clamped, so 4 stops at the end and -4 at the start.
    EXPECT_LT(Quat::Angle(Quat::Slerp(start, end, 4.f), end), 1e-3f);
    EXPECT_LT(Quat::Angle(Quat::Lerp(start, end, -4.f), start), 1e-3f);
    // Nearly equal rotations still interpolate (no division by a vanishing sine).
    const Quaternion close = Quat::AngleAxis(1e-4f, Vec3::Right());
    EXPECT_NEAR(glm::length(Quat::Slerp(start, close, 0.5f)), 1.f, 1e-6f);
}

TEST(Quat, AngleAndRotateTowards) {
    const Quaternion start = Quat::Euler({0.f, 10.f, 0.f});
    const Quaternion end = Quat::Euler({0.f, 100.f, 0.f});
    EXPECT_NEAR(Quat::Angle(start, end), 90.f, 1e-3f);
    EXPECT_NEAR(Quat::Angle(end, -start), 90.f, 1e-3f);
    EXPECT_NEAR(Quat::Angle(start, -start), 0.f, 1e-6f);
    // For so small an angle the quaternions' dot product rounds to 1 in float, and taking its arc
    // cosine would give 0. The tight tolerance rules that out.
    EXPECT_NEAR(Quat::Angle(Quat::Identity(), Quat::AngleAxis(0.01f, Vec3::Up())), 0.01f, 1e-5f);

    // From y = 10, a step of 30 towards 100 reaches 40.
    const Quaternion step = Quat::RotateTowards(start, end, 30.f);
    EXPECT_TRUE(NearAngles(Quat::ToEuler(step), {0.f, 40.f, 0.f}));
    EXPECT_EQ(Quat::RotateTowards(start, end, 120.f), end);
    // A negative step stays at the start and does not turn away from the target.
    EXPECT_LT(Quat::Angle(Quat::RotateTowards(start, end, -5.f), start), 1e-3f);
}

TEST(Quat, InverseUndoesRotate) {
    const Quaternion q = Quat::Euler({30.f, 45.f, 60.f});
    const Vector3 v{1.f, 2.f, 3.f};
    EXPECT_TRUE(Near(Quat::Rotate(Quat::Inverse(q), Quat::Rotate(q, v)), v));
    // A zero axis has no direction to turn about, so the result is Identity whatever the angle.
    EXPECT_EQ(Quat::AngleAxis(45.f, Vec3::Zero()), Quat::Identity());
}

}  // namespace
}  // namespace engine
