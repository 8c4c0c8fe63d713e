#pragma once
// What the world's fixed phase calls into: the physics layer installs one per world
// (World::SetPhysicsHook), so the core steps physics without depending on it.

namespace engine {

class PhysicsHook {
public:
    virtual ~PhysicsHook() = default;
    // One physics step of `seconds`, after the FixedUpdates of that step.
    virtual void Simulate(float seconds) = 0;
    // After the frame's last fixed step: `interpolation` (0..1) is how far the frame's game
    // time has gone into the next fixed step, for bodies that interpolate their poses.
    virtual void EndFixedSteps(float interpolation) = 0;
};

}  // namespace engine
