// The touch example: a drag carries the box to the point under the finger on the ground, the
// joystick walks the body its way, and every press counts as a tap.

#include "engine/render/Camera.h"
#include "tests/examples/ExampleTest.h"

namespace {

class TouchExampleTest : public ExampleTest {
protected:
    TouchExampleTest() : ExampleTest(TouchExample) {}

    static engine::Vector2 OnScreen(engine::Vector3 world) {
        const engine::Vector3 at = engine::Camera::Main()->WorldToScreenPoint(world);
        return {at.x, at.y};
    }
    static engine::Vector3 At(const char* name) { return Object(name).GetTransform().Position(); }
};

TEST_F(TouchExampleTest, ADragCarriesTheBoxOverTheGroundToTheFinger) {
    const engine::Vector3 target{1.f, 0.f, 3.f};
    Drag(OnScreen(At("DragBox")), OnScreen(target), 10, 40);
    Step(30);  // released: the box stays where the drag left it
    const engine::Vector3 box = At("DragBox");
    EXPECT_NEAR(box.x, target.x, 0.3f);
    EXPECT_NEAR(box.z, target.z, 0.3f);
    EXPECT_FLOAT_EQ(box.y, 0.5f);
    EXPECT_EQ(Text("Taps"), "Taps: 1");
}

TEST_F(TouchExampleTest, TheJoystickWalksTheBodyItsWayUntilReleased) {
    const engine::Vector2 centre = ScreenCentre("Joystick");
    const engine::Vector3 start = At("Walker");
    World().GetInput().PointerDown(centre);
    Step();
    World().GetInput().PointerMove(centre + engine::Vector2{0.f, 400.f});  // full forward
    Step(60);
    World().GetInput().PointerUp(centre + engine::Vector2{0.f, 400.f});
    Step(30);
    const engine::Vector3 walked = At("Walker") - start;
    EXPECT_NEAR(walked.z, 4.f, 0.2f);  // 4 units a second, for one second
    EXPECT_NEAR(walked.x, 0.f, 1e-4f);
    EXPECT_EQ(Text("Taps"), "Taps: 1");
}

}  // namespace
