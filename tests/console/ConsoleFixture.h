#pragma once
// A world with one console on an active object, stepped at 1/60 s.

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "src/console/Console.h"

namespace console_testing {

class ConsoleFixture : public ::testing::Test {
protected:
    static constexpr float kStep = 1.f / 60.f;

    void SetUp() override {
        world.GetInput().SetScreen(800, 600, 0.f);
        console = &engine::GameObject::Create("Console").AddComponent<Console>();
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            world.Step(kStep);
        }
    }
    // Steps until the world's real time reaches `seconds`.
    void StepUntil(float seconds) {
        while (engine::Time::RealtimeSinceStartup() + kStep * 0.5f < seconds) {
            Step();
        }
    }

    engine::World world;
    Console* console = nullptr;
};

}  // namespace console_testing
