#pragma once
// The direction of the scene's on-screen joystick, for games built on the template.
// Main thread only.

#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "engine/ui/FixedJoystick.h"
#include "src/framework/Singleton.h"

class JoystickInput : public Singleton<JoystickInput> {
public:
    engine::Ref<engine::FixedJoystick> joystick;  // designer-set

    engine::FixedJoystick* Joystick() const { return joystick.Get(); }
    // The joystick's current direction; (0, 0) while it is missing.
    engine::Vector2 Direction() const {
        const engine::FixedJoystick* control = joystick.Get();
        return control ? control->Direction() : engine::Vector2(0.f);
    }
};
