/*
 * SetTarget stores the cap at any time, but it reaches the application only from Awake on; a value
 * set earlier is applied there.
 */
#include "src/extras/TargetFrameRate.h"

#include "engine/platform/Application.h"

void TargetFrameRate::SetTarget(int framesPerSecond) {
    targetFrameRate_ = framesPerSecond;
    if (awake_) {
        engine::Application::SetTargetFrameRate(targetFrameRate_);
    }
}

void TargetFrameRate::Awake() {
    awake_ = true;
    engine::Application::SetTargetFrameRate(targetFrameRate_);
}
