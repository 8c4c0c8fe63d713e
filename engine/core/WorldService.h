#pragma once
// A per-world subsystem that lives outside the core (the navigation mesh and its crowd): the
// world makes it on first use, tells it of scene builds and unloads, steps it after the
// Updates, and destroys it after every object is gone. Main thread only.

namespace engine {

class WorldService {
public:
    virtual ~WorldService() = default;

    virtual void SceneBuilt() {}     // a scene's builder returned; its objects are not awake yet
    virtual void SceneUnloaded() {}  // the old scene's objects were released
    virtual void AfterUpdate(float deltaTime) { (void)deltaTime; }  // once a frame, after Updates
};

}  // namespace engine
