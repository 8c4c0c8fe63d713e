#pragma once
// A world with the level's managers (the stored counters, English) and a canvas, for widgets
// built one at a time. Set the stored counter with SetLevel before Start().

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "src/framework/EventManager.h"
#include "tests/ui/screens/LevelStandIn.h"

namespace ui_test {

class WidgetFixture : public ::testing::Test {
protected:
    static constexpr float kStep = 1.f / 60.f;

    WidgetFixture() : world(TestWorldOptions()) {
        game = &AddLevelManagers();
        canvas = &engine::RectTransform::CreateObject("Canvas")
                      .GetGameObject()
                      .AddComponent<engine::Canvas>();
    }
    ~WidgetFixture() override { EventManager::Reset(); }

    void SetLevel(int level) { world.GetPrefs().SetInt("Level", level); }

    engine::RectTransform& AddElement(const std::string& name) {
        return engine::RectTransform::CreateObject(name, &canvas->GetTransform());
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            world.Step(kStep);
        }
    }

    engine::World world;
    GameManager* game = nullptr;
    engine::Canvas* canvas = nullptr;
};

}  // namespace ui_test
