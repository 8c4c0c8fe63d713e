/*
 * Checks a rectangle's corners and centre, and that Contains includes the lower and left edges but
 * excludes the upper and right ones.
 */
#include "engine/math/Rect.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Rect, CornersCenterAndHalfOpenContains) {
    // The fields are x, y, width and height, so Max is (10 + 100, 20 + 50).
    const Rect rect{10.f, 20.f, 100.f, 50.f};
    EXPECT_EQ(rect.Min(), Vector2(10.f, 20.f));
    EXPECT_EQ(rect.Max(), Vector2(110.f, 70.f));
    EXPECT_EQ(rect.Center(), Vector2(60.f, 45.f));

    struct ContainsCase {
        Vector2 point;
        bool inside;
    };
    const ContainsCase cases[] = {
        {{60.f, 45.f}, true},   {{10.f, 20.f}, true},   // lower-left corner belongs
        {{110.f, 45.f}, false}, {{60.f, 70.f}, false},  // right and top edges do not
        {{9.9f, 45.f}, false},  {{60.f, 19.9f}, false},
    };
    for (const ContainsCase& c : cases) {
        EXPECT_EQ(rect.Contains(c.point), c.inside) << c.point.x << ", " << c.point.y;
    }
}

}  // namespace
}  // namespace engine
