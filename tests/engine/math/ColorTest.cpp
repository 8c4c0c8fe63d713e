/*
 * Checks that colour interpolation clamps its factor to 0..1 and that the arithmetic operators
 * treat alpha like the other channels.
 */
#include "engine/math/Color.h"

#include <gtest/gtest.h>

#include "tests/engine/math/Near.h"

namespace engine {
namespace {

TEST(Color, LerpClampsAndOperatorsWorkPerChannel) {
    EXPECT_EQ(Color::Lerp(Color::Black(), Color::White(), 0.5f), (Color{0.5f, 0.5f, 0.5f, 1.f}));
    EXPECT_EQ(Color::Lerp(Color::Red(), Color::Clear(), 0.5f), (Color{0.5f, 0.f, 0.f, 0.5f}));
    EXPECT_EQ(Color::Lerp(Color::Red(), Color::Blue(), 7.f), Color::Blue());
    EXPECT_EQ(Color::Lerp(Color::Red(), Color::Blue(), -7.f), Color::Red());

    const Color grey{0.5f, 0.5f, 0.5f, 1.f};
    // Scaling does not clamp: alpha goes to 2 along with the rest, so results may leave the 0..1
    // range.
    EXPECT_EQ(grey * 2.f, (Color{1.f, 1.f, 1.f, 2.f}));
    EXPECT_EQ(0.5f * Color::White(), (Color{0.5f, 0.5f, 0.5f, 0.5f}));
    EXPECT_EQ(Color::Red() * grey, (Color{0.5f, 0.f, 0.f, 1.f}));
    EXPECT_NE(Color::Green(), Color::Blue());
    EXPECT_EQ(Color{}, Color::Clear());
}

}  // namespace
}  // namespace engine
