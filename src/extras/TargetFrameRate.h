#pragma once
// Sets the application's frame cap when it wakes: the window host then paces its frames to
// `targetFrameRate` with vsync off; the headless host ignores it.

#include "engine/core/Engine.h"

class TargetFrameRate : public engine::Component {
public:
    int Target() const { return targetFrameRate_; }
    // Takes effect at once when awake; <= 0 hands the pacing back to vsync.
    void SetTarget(int framesPerSecond);

protected:
    void Awake() override;

private:
    int targetFrameRate_ = 60;
    bool awake_ = false;
};
