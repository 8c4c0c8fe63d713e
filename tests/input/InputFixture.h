#pragma once
// A world with a 1080 x 1920 screen, stepped at 1/60 s, and the pointer and fingers driven
// through the engine's input: every helper reports its events and steps one frame.

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/math/Vector.h"

namespace input_testing {

class InputFixture : public ::testing::Test {
protected:
    static constexpr float kStep = 1.f / 60.f;

    explicit InputFixture(float dpi = 0.f, int width = 1080, int height = 1920) {
        world.GetInput().SetScreen(width, height, dpi);
        Step();  // the screen takes effect at the next frame's input phase
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            world.Step(kStep);
        }
    }
    engine::Input& Input() { return world.GetInput(); }

    void Press(engine::Vector2 at) {
        Input().PointerDown(at);
        Step();
    }
    void MoveTo(engine::Vector2 to) {
        Input().PointerMove(to);
        Step();
    }
    void Release(engine::Vector2 at) {
        Input().PointerUp(at);
        Step();
    }
    void Finger(engine::TouchPhase phase, engine::Vector2 at, int finger = 0) {
        Input().TouchEvent(finger, phase, at);
        Step();
    }

    engine::World world;
};

}  // namespace input_testing
