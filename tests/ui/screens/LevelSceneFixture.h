#pragma once
// The level scene's UI on a 720 x 1280 screen (its reference resolution), with the level's
// managers, loaded as scene 0; the pointer is driven through the engine's input.

#include <gtest/gtest.h>

#include <string>

#include "content/ui/LevelUi.h"
#include "engine/core/Engine.h"
#include "engine/ui/RectTransform.h"
#include "src/framework/EventManager.h"
#include "tests/support/LogCapture.h"
#include "tests/ui/screens/LevelStandIn.h"

namespace ui_test {

class LevelSceneFixture : public ::testing::Test {
protected:
    static constexpr float kStep = 1.f / 60.f;

    LevelSceneFixture() : world(TestWorldOptions()) {
        world.GetInput().SetScreen(720, 1280, 0.f);
        world.RegisterScene(0, "Level", [this] {
            ++loads;
            ui = BuildLevelUi(AddLevelManagers().artInstaller);
        });
        world.LoadScene(0);
        Step(2);  // built at the end of the first frame, started in the second
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            world.Step(kStep);
        }
    }
    void StepSeconds(float seconds) { Step(static_cast<int>(seconds * 60.f + 0.5f)); }

    // The centre of an element on screen.
    static engine::Vector2 CentreOf(const engine::Component& element) {
        const engine::Rect rect = element.GetComponent<engine::RectTransform>()->ScreenRect();
        return {rect.x + rect.width / 2.f, rect.y + rect.height / 2.f};
    }
    // Press and release, one frame each.
    void Tap(engine::Vector2 at) {
        world.GetInput().PointerDown(at);
        Step();
        world.GetInput().PointerUp(at);
        Step();
    }
    void TapOn(const engine::Component& element) { Tap(CentreOf(element)); }

    // Somewhere on the start screen that only the tap-to-start area covers.
    static constexpr engine::Vector2 kOpenArea{360.f, 700.f};

    engine::testing::LogCapture log;  // first: it hears the whole scene
    engine::World world;
    LevelUi ui;
    int loads = 0;
};

}  // namespace ui_test
