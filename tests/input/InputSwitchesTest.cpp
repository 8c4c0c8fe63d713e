// The game data's input switches applied to a scene with the joystick, "GameManager" and the
// start button, and to scenes that lack some of them.

#include "engine/core/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "src/input/InputSwitches.h"
#include "src/input/JoystickInput.h"
#include "src/input/SwipeInput.h"
#include "src/input/TapInput.h"
#include "tests/input/InputFixture.h"

namespace {

using input_testing::InputFixture;

// Applies sets of input switches to a small scene, then reads back the enabled flags of the images
// and input components and the start image's raycast flag. The fixture builds the complete scene
// and runs one frame, and each table row then applies one combination. The other tests first take
// one piece out of the scene and use flags that kept their starting value to show how far the call
// got. It works from the joystick images to the manager's inputs and ends at the start button.
class Switches : public InputFixture {
protected:
    Switches() {
        engine::RectTransform& joystick = engine::RectTransform::CreateObject("Joystick");
        joystick.GetGameObject().SetTag("Joystick");
        stickImage = &joystick.GetGameObject().AddComponent<engine::Image>();
        handleImage = &engine::RectTransform::CreateObject("Handle", &joystick.GetTransform())
                           .GetGameObject()
                           .AddComponent<engine::Image>();
        manager = &engine::GameObject::Create("GameManager");
        tap = &manager->AddComponent<TapInput>();
        joystickInput = &manager->AddComponent<JoystickInput>();
        swipe = &manager->AddComponent<SwipeInput>();
        startImage = &engine::RectTransform::CreateObject("TapToStartButton")
                          .GetGameObject()
                          .AddComponent<engine::Image>();
        Step();
    }

    engine::Image* stickImage = nullptr;
    engine::Image* handleImage = nullptr;
    engine::GameObject* manager = nullptr;
    TapInput* tap = nullptr;
    JoystickInput* joystickInput = nullptr;
    SwipeInput* swipe = nullptr;
    engine::Image* startImage = nullptr;
};

struct SwitchCase {
    InputSwitches switches;
    bool stick, handle, startHits;
};

class SwitchTable : public Switches, public ::testing::WithParamInterface<SwitchCase> {};

TEST_P(SwitchTable, ImagesInputsAndStartButtonFollowTheSwitches) {
    const InputSwitches& s = GetParam().switches;
    ApplyInputSwitches(s);
    EXPECT_EQ(stickImage->Enabled(), GetParam().stick);
    EXPECT_EQ(handleImage->Enabled(), GetParam().handle);
    EXPECT_EQ(tap->Enabled(), s.TapControl);
    EXPECT_EQ(joystickInput->Enabled(), s.JoystickControl);
    EXPECT_EQ(swipe->Enabled(), s.SwipeControl);
    EXPECT_EQ(startImage->RaycastTarget(), GetParam().startHits);
}

// In these rows the start image takes raycasts exactly when the stick image is off, and the handle
// is on only together with the stick.
INSTANTIATE_TEST_SUITE_P(
    Cases, SwitchTable,
    ::testing::Values(SwitchCase{{false, false, false, false}, false, false, true},
                      SwitchCase{{true, true, false, false}, true, false, false},  // not shown
                      SwitchCase{{false, true, true, true}, true, true, false},
                      SwitchCase{{true, false, true, false}, false, false, true}));

// Rows of the table with the second switch on turn the raycast flag off. Here that switch is on
// too, so a flag that is still true means the call ended early.
TEST_F(Switches, AMissingManagerStopsAfterTheJoystickSteps) {
    engine::Object::Destroy(manager);
    Step();
    ApplyInputSwitches({true, true, true, true});
    EXPECT_TRUE(handleImage->Enabled());
    EXPECT_TRUE(startImage->RaycastTarget());  // never reached
}

// The second switch is on again, so the untouched raycast flag shows that one missing input is
// enough to end the call.
TEST_F(Switches, AManagerWithoutTheSwipeInputStopsBeforeTheStartButton) {
    engine::Object::Destroy(swipe);
    Step();
    ApplyInputSwitches({true, true, false, false});
    EXPECT_TRUE(tap->Enabled());
    EXPECT_TRUE(joystickInput->Enabled());
    EXPECT_TRUE(startImage->RaycastTarget());
}

// An inactive joystick counts as none. The same switches turn TapInput off in the first table row,
// so its flag staying on shows that the manager was not reached.
TEST_F(Switches, NoJoystickChangesNothing) {
    stickImage->GetGameObject().SetActive(false);
    ApplyInputSwitches({false, false, false, false});
    EXPECT_TRUE(tap->Enabled());
    EXPECT_TRUE(startImage->RaycastTarget());
}

}  // namespace
