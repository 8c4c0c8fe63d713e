#pragma once
// A one-feature example's scene in a world of its own, stepped at 1/60 s on a 720 x 1280
// screen with scripted pointer input. The scene must log no warning and no error.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "examples/common/Example.h"
#include "tests/support/LogCapture.h"

class ExampleTest : public ::testing::Test {
protected:
    explicit ExampleTest(const examples::Example& example) : world_(Options(example)) {
        world_.GetInput().SetScreen(720, 1280, 160.f);
        examples::Register(world_, example);
        world_.LoadScene(0);
        Step(2);  // built at the end of the first frame, started in the second
    }

    ~ExampleTest() override {
        for (const engine::testing::CapturedLog& entry : log_.entries) {
            EXPECT_EQ(entry.type, engine::LogType::Log) << entry.message;
        }
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            world_.Step(1.f / 60.f);
        }
    }

    // A press and release on the middle of the UI element `name`.
    void Tap(const char* name) {
        const engine::Vector2 at = ScreenCentre(name);
        world_.GetInput().PointerDown(at);
        Step();
        world_.GetInput().PointerUp(at);
        Step();
    }

    // A press at `from`, moved to `to` in `frames` even steps, released there.
    void Drag(engine::Vector2 from, engine::Vector2 to, int frames) {
        world_.GetInput().PointerDown(from);
        Step();
        for (int i = 1; i <= frames; ++i) {
            world_.GetInput().PointerMove(
                from + (to - from) * (static_cast<float>(i) / static_cast<float>(frames)));
            Step();
        }
        world_.GetInput().PointerUp(to);
        Step();
    }

    static engine::GameObject& Object(const char* name) {
        engine::GameObject* object = engine::GameObject::Find(name);
        if (object == nullptr) {
            throw std::runtime_error(std::string("no object ") + name);
        }
        return *object;
    }
    static engine::Vector2 ScreenCentre(const char* name) {
        return Object(name).GetComponent<engine::RectTransform>()->ScreenRect().Center();
    }
    static std::string Text(const char* name) {
        return Object(name).GetComponent<engine::TextLabel>()->Text();
    }

    // A store in memory only: the examples' tests write no file.
    static engine::WorldOptions Options(const examples::Example& example) {
        engine::WorldOptions options;
        options.resourcesRoot = examples::ResourcesRoot(example).string();
        return options;
    }

    engine::testing::LogCapture log_;
    engine::World world_;
};

// The examples, by the symbols their files define.
extern const examples::Example TimersExample;
extern const examples::Example TweensExample;
