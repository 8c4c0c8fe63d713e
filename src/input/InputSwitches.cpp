/*
 * Looks up the joystick, the manager and the start button by tag or name and copies the switches
 * onto their components. The steps depend on their order, and the first lookup that fails returns
 * before the later ones.
 */
#include "src/input/InputSwitches.h"

#include "engine/core/Engine.h"
#include "engine/ui/Image.h"
#include "src/input/JoystickInput.h"
#include "src/input/SwipeInput.h"
#include "src/input/TapInput.h"

namespace {

// Sets the enabled flag of the T on `object`; false when it has none.
template <class T>
bool Enable(const engine::GameObject& object, bool enabled) {
    T* component = object.GetComponent<T>();
    if (component) {
        component->SetEnabled(enabled);
    }
    return component != nullptr;
}

}  // namespace

void ApplyInputSwitches(const InputSwitches& switches) {
    engine::GameObject* joystick = engine::GameObject::FindWithTag("Joystick");
    if (!joystick) {
        return;
    }
    const bool shown = switches.ShowJoystick && switches.JoystickControl;
    for (engine::Image* image : joystick->GetComponentsInChildren<engine::Image>()) {
        image->SetEnabled(shown);
    }
    // Has to follow the loop, which also set this Image: with JoystickControl on and ShowJoystick
    // off, it ends up enabled while the descendants' images stay disabled.
    if (!Enable<engine::Image>(*joystick, switches.JoystickControl)) {
        return;
    }
    engine::GameObject* manager = engine::GameObject::Find("GameManager");
    // Short-circuits from left to right, so without a TapInput the other two components keep their
    // flags.
    if (!manager || !Enable<TapInput>(*manager, switches.TapControl) ||
        !Enable<JoystickInput>(*manager, switches.JoystickControl) ||
        !Enable<SwipeInput>(*manager, switches.SwipeControl)) {
        return;
    }
    engine::GameObject* start = engine::GameObject::Find("TapToStartButton");
    if (engine::Image* image = start ? start->GetComponent<engine::Image>() : nullptr) {
        image->SetRaycastTarget(!switches.JoystickControl);
    }
}
