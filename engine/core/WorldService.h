#pragma once
// A per-world subsystem or registry that lives outside the core (the physics world, the
// navigation mesh, the render backend, templates, pools, the immediate GUI, the audio mixer,
// ...): the world makes it on first use (World::Service), tells it of scene builds and
// unloads, steps it in the fixed phase, after the Updates and at the end of the frame, and
// destroys it after every object is gone, in the reverse order the services were made. Main
// thread only.

namespace engine {

class WorldService {
public:
    virtual ~WorldService() = default;

    virtual void SceneBuilt() {}     // a scene's builder returned; its objects are not awake yet
    virtual void SceneUnloaded() {}  // the old scene's objects were released
    virtual void AfterUpdate(float deltaTime) { (void)deltaTime; }  // once a frame, after Updates
    // One fixed step of `seconds`, after that step's FixedUpdates.
    virtual void FixedStep(float seconds) { (void)seconds; }
    // After the frame's last fixed step: `interpolation` (0..1) is how far the frame's game
    // time has gone into the next fixed step.
    virtual void AfterFixedSteps(float interpolation) { (void)interpolation; }
    // Last in the frame, after its end (destroys, scene load, preference flush), with the
    // frame's real time (time scale not applied).
    virtual void FrameEnded(float realSeconds) { (void)realSeconds; }
};

}  // namespace engine
