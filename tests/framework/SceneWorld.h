#pragma once
// A world for framework tests: loads a scene made by a builder, and steps at 1/60 s.

#include <functional>

#include "engine/core/Engine.h"

namespace framework_testing {

class SceneWorld {
public:
    SceneWorld() {
        world.RegisterScene(0, "Test", [this] { build_(); });
    }
    // Loads scene 0 made by `build` and steps once, so the scene is built and awake.
    void Load(std::function<void()> build) {
        build_ = std::move(build);
        Reload();
    }
    void Reload() {
        world.LoadScene(0);
        Step();
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            world.Step(1.f / 60.f);
        }
    }

    engine::World world;

private:
    std::function<void()> build_;  // what scene 0 builds: the last that Load was given
};

}  // namespace framework_testing
