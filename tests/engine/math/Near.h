/*
 * Near compares vectors component by component, and NearAngles does the same for Euler angles by
 * their shortest difference. Both return a GoogleTest AssertionResult, so they go inside
 * EXPECT_TRUE and bring their own failure message. Exact comparisons of colours rely on PrintTo
 * for theirs.
 */
#pragma once
// Closeness checks and printers for math values, so failures show the numbers.

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

#include <glm/gtx/string_cast.hpp>

#include "engine/math/Color.h"
#include "engine/math/Mathf.h"
#include "engine/math/Vector.h"

namespace engine {

// Found by GoogleTest through argument-dependent lookup.
inline void PrintTo(const Color& c, std::ostream* out) {
    *out << "Color(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ")";
}

}  // namespace engine

namespace engine::testing {

template <glm::length_t N>
::testing::AssertionResult Near(glm::vec<N, float> actual, glm::vec<N, float> expected,
                                float tolerance = 1e-4f) {
    for (glm::length_t i = 0; i < N; ++i) {
        // Written as a negated <= so that a NaN component fails; a test for > would let it
        // through.
        if (!(std::fabs(actual[i] - expected[i]) <= tolerance)) {
            return ::testing::AssertionFailure() << glm::to_string(actual) << " is not within "
                                                 << tolerance << " of " << glm::to_string(expected);
        }
    }
    return ::testing::AssertionSuccess();
}

// Euler angles compared modulo 360, so 359.9999 matches 0.
inline ::testing::AssertionResult NearAngles(Vector3 actual, Vector3 expected,
                                             float tolerance = 1e-3f) {
    for (int i = 0; i < 3; ++i) {
        // DeltaAngle gives the signed shortest turn, so 359.9999 against 0 differs by 0.0001. The
        // negated comparison also rejects NaN here.
        if (!(std::fabs(Mathf::DeltaAngle(actual[i], expected[i])) <= tolerance)) {
            return ::testing::AssertionFailure() << glm::to_string(actual) << " differs from "
                                                 << glm::to_string(expected) << " (degrees)";
        }
    }
    return ::testing::AssertionSuccess();
}

}  // namespace engine::testing
