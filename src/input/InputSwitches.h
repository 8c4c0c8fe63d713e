#pragma once
// The input switches of the game's data (tap, joystick, joystick shown, swipe) applied to the
// scene: run it when a scene holding the input objects has been built from the data.
//
// 1. The active object tagged "Joystick": every Image on it and its active descendants is
//    enabled when ShowJoystick and JoystickControl are both set, else disabled;
// 2. then its own Image is enabled exactly when JoystickControl is set;
// 3. on the active object named "GameManager": TapInput enabled = TapControl, JoystickInput
//    enabled = JoystickControl, SwipeInput enabled = SwipeControl;
// 4. the Image of the active object named "TapToStartButton" receives pointer hits exactly
//    when JoystickControl is not set.
// A missing object or component ends the run quietly at that step; earlier steps keep their
// effect. Main thread only.

struct InputSwitches {
    bool TapControl = false;
    bool JoystickControl = false;
    bool ShowJoystick = false;
    bool SwipeControl = false;
};

void ApplyInputSwitches(const InputSwitches& switches);
