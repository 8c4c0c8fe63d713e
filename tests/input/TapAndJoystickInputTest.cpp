// TapInput and JoystickInput on "GameManager", driven through the engine's input.

#include <glm/geometric.hpp>

#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/FixedJoystick.h"
#include "src/input/JoystickInput.h"
#include "src/input/TapInput.h"
#include "tests/input/InputFixture.h"

namespace {

using engine::Vector2;
using input_testing::InputFixture;

// Drives the two input components on the manager object through simulated pointer input. The tap
// tests count the events raised for down and up and compare them with the polled state. The
// joystick tests drag a real on-screen control and read the direction that JoystickInput passes on
// from it, so the control has to be assigned to the component first.
class TapTest : public InputFixture {
protected:
    TapTest() {
        tap = &engine::GameObject::Create("GameManager").AddComponent<TapInput>();
        tap->OnTapDown += engine::Delegate<void()>([this] { ++downs; });
        tap->OnTapUp += engine::Delegate<void()>([this] { ++ups; });
        Step();
    }
    TapInput* tap = nullptr;
    int downs = 0;
    int ups = 0;
};

// A press that begins and ends within one frame raises a down with no up to match, not even a
// frame later, so listeners cannot count on pairs.
TEST_F(TapTest, PressAndReleaseInOneFrameRaiseOnlyDown) {
    Input().PointerDown({10, 10});
    Input().PointerUp({10, 10});
    Step();
    EXPECT_EQ(downs, 1);
    EXPECT_EQ(ups, 0);
    Step();
    EXPECT_FALSE(tap->IsTapped());
    EXPECT_EQ(ups, 0);
}

TEST_F(TapTest, HoldingRaisesDownOnceAndUpOnce) {
    Press({10, 10});
    Step(3);
    EXPECT_TRUE(tap->IsTapped());
    EXPECT_EQ(downs, 1);
    Release({10, 10});
    EXPECT_EQ(ups, 1);
    EXPECT_FALSE(tap->IsTapped());
    EXPECT_EQ(TapInput::Instance().Get(), tap);
}

// The release and the second press happen while the component is off. Its state stays at tapped
// from the first press, and neither event count changes.
TEST_F(TapTest, SwitchedOffItKeepsItsLastValueAndRaisesNothing) {
    Press({10, 10});
    tap->SetEnabled(false);
    Release({10, 10});
    Press({10, 10});
    EXPECT_TRUE(tap->IsTapped());
    EXPECT_EQ(downs, 1);
    EXPECT_EQ(ups, 0);
}

// A 200 x 200 joystick centred at (300, 300) on an overlay canvas (1 pixel per unit).
class JoystickTest : public InputFixture {
protected:
    JoystickTest() {
        engine::GameObject::Create("EventSystem").AddComponent<engine::EventSystem>();
        engine::RectTransform& canvas = engine::RectTransform::CreateObject("Canvas");
        canvas.GetGameObject().AddComponent<engine::Canvas>();
        stick = &engine::FixedJoystick::CreateObject("Joystick", &canvas.GetTransform(),
                                                     {200.f, 200.f});
        auto* rect = stick->GetComponent<engine::RectTransform>();
        // Anchoring both corners at (0, 0) measures the position from the canvas's lower left
        // corner, so (300, 300) is also the pixel to press.
        rect->SetAnchors({0.f, 0.f}, {0.f, 0.f});
        rect->SetAnchoredPosition({300.f, 300.f});
        engine::GameObject& manager = engine::GameObject::Create("GameManager");
        joystickInput = &manager.AddComponent<JoystickInput>();
        joystickInput->joystick = stick;
        Step();
    }
    engine::FixedJoystick* stick = nullptr;
    JoystickInput* joystickInput = nullptr;
};

TEST_F(JoystickTest, DirectionFollowsTheDragOfTheControl) {
    Press({300, 300});
    EXPECT_EQ(joystickInput->Direction(), Vector2(0.f));
    MoveTo({350, 300});
    // The base is 200 wide, so its radius is 100 and a drag of 50 pixels reads as 0.5.
    EXPECT_NEAR(joystickInput->Direction().x, 0.5f, 1e-4f);
    MoveTo({300, 700});  // far beyond the base
    // 400 pixels are four times the radius, but the direction's length is capped at 1.
    EXPECT_NEAR(glm::length(joystickInput->Direction()), 1.f, 1e-4f);
    EXPECT_EQ(JoystickInput::Instance()->Joystick(), stick);
    Release({300, 700});
    EXPECT_EQ(joystickInput->Direction(), Vector2(0.f));
}

// The component still refers to the destroyed control. It must read as null and give a zero
// direction instead of being used.
TEST_F(JoystickTest, AMissingControlReadsAsNoDirection) {
    engine::Object::Destroy(&stick->GetGameObject());
    Step();
    EXPECT_EQ(joystickInput->Direction(), Vector2(0.f));
    EXPECT_EQ(joystickInput->Joystick(), nullptr);
}

}  // namespace
