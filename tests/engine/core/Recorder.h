#pragma once
// A component that writes each lifecycle call as "name.Callback" into a shared journal, so a
// test can compare the exact order of calls.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"

namespace engine::testing {

using Journal = std::vector<std::string>;

class Recorder : public Component {
public:
    Recorder(Journal& journal, std::string label) : journal_(journal), label_(std::move(label)) {}

    std::function<void()> onAwake;
    std::function<void()> onStart;
    std::function<void()> onUpdate;
    std::function<void()> onDisable;
    std::function<void()> onDestroy;
    int updates = 0;

protected:
    void Awake() override { Note("Awake", onAwake); }
    void OnEnable() override { Note("OnEnable", {}); }
    void Start() override { Note("Start", onStart); }
    void Update() override {
        ++updates;
        Note("Update", onUpdate);
    }
    void LateUpdate() override { Note("LateUpdate", {}); }
    void OnDisable() override { Note("OnDisable", onDisable); }
    void OnDestroy() override { Note("OnDestroy", onDestroy); }

private:
    void Note(const char* what, const std::function<void()>& then) {
        journal_.push_back(label_ + "." + what);
        if (then)
            then();
    }

    Journal& journal_;
    std::string label_;
};

// A world with one scene (build index 0) made by `build`, loaded and stepped once to build it.
struct SceneFixture {
    explicit SceneFixture(std::function<void()> build) {
        world.RegisterScene(0, "Test", std::move(build));
        world.LoadScene(0);
        world.Step(kStep);
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i)
            world.Step(kStep);
    }
    static constexpr float kStep = 1.f / 60.f;
    World world;
};

}  // namespace engine::testing
