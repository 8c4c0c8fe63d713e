#pragma once
// A one-feature example's scene in a world of its own, stepped at 1/60 s on a 720 x 1280
// screen with scripted pointer input. The scene must log no warning and no error.
//
// ExampleRun is one run (a test may make several, one after the other, on one store file);
// ExampleTest is a fixture holding one, its store in memory.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "examples/common/Example.h"
#include "src/framework/EventManager.h"
#include "tests/support/LogCapture.h"

class ExampleRun {
public:
    // `prefsPath` empty: the store lives in memory only.
    explicit ExampleRun(const examples::Example& example, std::string prefsPath = {})
        : world_(Options(example, std::move(prefsPath))) {
        world_.GetInput().SetScreen(720, 1280, 160.f);
        examples::Register(world_, example);
        world_.LoadScene(0);
        Step(2);  // built at the end of the first frame, started in the second
    }
    ExampleRun(const ExampleRun&) = delete;
    ExampleRun& operator=(const ExampleRun&) = delete;

    ~ExampleRun() {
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
    void Tap(const char* name) { TapAt(ScreenCentre(name)); }
    void TapAt(engine::Vector2 at) {
        world_.GetInput().PointerDown(at);
        Step();
        world_.GetInput().PointerUp(at);
        Step();
    }

    // A press at `from`, moved to `to` in `frames` even steps, held there `holdFrames` more,
    // released.
    void Drag(engine::Vector2 from, engine::Vector2 to, int frames, int holdFrames = 0) {
        world_.GetInput().PointerDown(from);
        Step();
        for (int i = 1; i <= frames; ++i) {
            const float share = static_cast<float>(i) / static_cast<float>(frames);
            world_.GetInput().PointerMove(from + (to - from) * share);
            Step();
        }
        Step(holdFrames);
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
    // The component T of the object `name`; throws when either is missing.
    template <class T>
    static T& Get(const char* name) {
        T* component = Object(name).GetComponent<T>();
        if (component == nullptr) {
            throw std::runtime_error(std::string("no ") + typeid(T).name() + " on " + name);
        }
        return *component;
    }
    static engine::Vector2 ScreenCentre(const char* name) {
        return Get<engine::RectTransform>(name).ScreenRect().Center();
    }
    static std::string Text(const char* name) { return Get<engine::TextLabel>(name).Text(); }

    engine::World& World() { return world_; }
    // What was logged so far, which the check at the end then leaves out (an example that
    // logs warnings and errors on purpose).
    std::vector<engine::testing::CapturedLog> TakeLog() { return std::exchange(log_.entries, {}); }

private:
    static engine::WorldOptions Options(const examples::Example& example, std::string prefsPath) {
        engine::WorldOptions options;
        options.prefsPath = std::move(prefsPath);
        options.resourcesRoot = examples::ResourcesRoot(example).string();
        return options;
    }

    engine::testing::LogCapture log_;
    engine::World world_;
};

// The game's events (EventManager) are class-wide, so a scene that listens to them (the bots,
// the light presets) would leave its listeners to the next test: a member declared before the
// run empties them before it and after it.
struct GameEventsReset {
    GameEventsReset() { EventManager::Reset(); }
    ~GameEventsReset() { EventManager::Reset(); }
};

class ExampleTest : public ::testing::Test, public ExampleRun {
protected:
    explicit ExampleTest(const examples::Example& example) : ExampleRun(example) {}
};

// The examples, by the symbols their files define.
extern const examples::Example TimersExample;
extern const examples::Example TweensExample;
extern const examples::Example PersistedExample;
extern const examples::Example LocalizationExample;
extern const examples::Example MenusExample;
extern const examples::Example SwipeExample;
extern const examples::Example TouchExample;
extern const examples::Example AimExample;
extern const examples::Example PhysicsExample;
extern const examples::Example BotsExample;
extern const examples::Example ConsoleExample;
extern const examples::Example MaterialsExample;
extern const examples::Example EffectsExample;
