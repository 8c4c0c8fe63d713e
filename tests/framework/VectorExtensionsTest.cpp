/*
 * Checks the helpers that drop, insert, swap or replace vector components.
 */
#include "src/framework/VectorExtensions.h"

#include <gtest/gtest.h>

namespace {

using namespace Extensions;
using engine::Vector2;
using engine::Vector3;

TEST(VectorExtensions, ShufflesComponents) {
    // Three different components, so one that lands in the wrong place fails the comparison.
    const Vector3 v{1.f, 2.f, 3.f};
    // By default y is dropped and z becomes the second component; passing false drops z.
    EXPECT_EQ(ToVector2(v), Vector2(1.f, 3.f));
    EXPECT_EQ(ToVector2(v, false), Vector2(1.f, 2.f));
    EXPECT_EQ(ToVector3(Vector2(1.f, 2.f), 5.f), Vector3(1.f, 2.f, 5.f));
    EXPECT_EQ(ToVector3Z(Vector2(1.f, 2.f), 5.f), Vector3(1.f, 5.f, 2.f));
    EXPECT_EQ(SwapXZ(v), Vector3(3.f, 2.f, 1.f));
    EXPECT_EQ(SwapXY(v), Vector3(2.f, 1.f, 3.f));
    EXPECT_EQ(SwapYZ(v), Vector3(1.f, 3.f, 2.f));
    EXPECT_EQ(ChangeX(v), Vector3(0.f, 2.f, 3.f));
    EXPECT_EQ(ChangeY(v, 7.f), Vector3(1.f, 7.f, 3.f));
    EXPECT_EQ(ChangeZ(v, 7.f), Vector3(1.f, 2.f, 7.f));
}

}  // namespace
