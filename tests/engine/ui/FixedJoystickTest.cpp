// The fixed-base joystick driven through the event system: input within the unit circle,
// dead zone, handle range, release, and its images in the draw list.

#include <vector>

#include <glm/geometric.hpp>

#include "engine/ui/FixedJoystick.h"
#include "engine/ui/UiDrawItem.h"
#include "tests/engine/ui/UiFixture.h"

namespace engine::testing {
namespace {

// A 200 x 100 joystick (radius 100 across, 50 up) centred at (400, 300) on the 800 x 600
// screen.
class Joystick : public UiFixture {
protected:
    Joystick() {
        GameObject::Create("EventSystem").AddComponent<EventSystem>();
        Canvas& canvas = MakeCanvas();
        stick = &FixedJoystick::CreateObject("Joystick", &canvas.GetTransform(), {200.f, 100.f});
        Step();
    }
    Vector2 HandleAt() const { return stick->Handle()->AnchoredPosition(); }

    FixedJoystick* stick = nullptr;
};

struct Pull {
    Vector2 to;  // from the centre, pixels
    float deadZone;
    float handleRange;
    Vector2 direction;
    Vector2 handle;
};

class JoystickPulls : public Joystick, public ::testing::WithParamInterface<Pull> {};

TEST_P(JoystickPulls, DirectionAndHandle) {
    stick->SetDeadZone(GetParam().deadZone);
    stick->SetHandleRange(GetParam().handleRange);
    Press({400, 300});
    MoveTo(Vector2(400, 300) + GetParam().to);
    EXPECT_TRUE(Near(stick->Direction(), GetParam().direction));
    EXPECT_LE(glm::length(stick->Direction()), 1.f + 1e-6f);
    EXPECT_TRUE(Near(HandleAt(), GetParam().handle));
    Release(Vector2(400, 300) + GetParam().to);
    EXPECT_EQ(stick->Direction(), Vector2(0.f));
    EXPECT_EQ(HandleAt(), Vector2(0.f));
}

INSTANTIATE_TEST_SUITE_P(
    Pulls, JoystickPulls,
    ::testing::Values(Pull{{50, 0}, 0.f, 1.f, {0.5f, 0.f}, {50, 0}},
                      Pull{{0, 25}, 0.f, 1.f, {0.f, 0.5f}, {0, 25}},   // per-axis radius
                      Pull{{300, 0}, 0.f, 1.f, {1.f, 0.f}, {100, 0}},  // clamped to the rim
                      Pull{{100, 50}, 0.f, 1.f, {0.70711f, 0.70711f}, {70.7107f, 35.3553f}},
                      Pull{{-15, 0}, 0.2f, 1.f, {0.f, 0.f}, {0, 0}},  // in the dead zone
                      Pull{{-30, 0}, 0.2f, 1.f, {-0.3f, 0.f}, {-30, 0}},
                      Pull{{50, 0}, 0.f, 0.5f, {0.5f, 0.f}, {25, 0}}));  // shorter handle

TEST_F(Joystick, SettingsAreClampedAndBothImagesDraw) {
    stick->SetDeadZone(2.f);
    EXPECT_EQ(stick->DeadZone(), 1.f);
    stick->SetHandleRange(-1.f);
    EXPECT_EQ(stick->HandleRange(), 0.f);
    std::vector<UiDrawItem> items;
    Canvas::BuildDrawList(items);
    EXPECT_EQ(items.size(), 2u);  // base and handle
}

TEST_F(Joystick, DisablingCentresIt) {
    Press({400, 300});
    MoveTo({450, 300});
    stick->SetEnabled(false);
    EXPECT_EQ(stick->Direction(), Vector2(0.f));
    EXPECT_EQ(HandleAt(), Vector2(0.f));
}

}  // namespace
}  // namespace engine::testing
