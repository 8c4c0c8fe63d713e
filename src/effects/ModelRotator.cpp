#include "src/effects/ModelRotator.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/math/Quat.h"

namespace {
// A turn to the heading it already has still takes a moment, so the step never divides by 0.
constexpr float kMinimumDuration = 0.01f;
}  // namespace

void ModelRotator::Start() {
    startRot_ = targetRot_ = boneToRotate_->LocalRotation();
}

void ModelRotator::RotateYAxis(float degrees) {
    const float current = boneToRotate_->LocalEulerAngles().y;
    time_ = 0.f;
    duration_ = normalDuration_ * std::abs(current - degrees) / 90.f;
    if (duration_ == 0.f) {
        duration_ = kMinimumDuration;
    }
    startRot_ = boneToRotate_->LocalRotation();
    targetRot_ = engine::Quat::Euler({0.f, degrees, 0.f});
}

void ModelRotator::Update() {
    boneToRotate_->SetLocalRotation(
        engine::Quat::Lerp(startRot_, targetRot_, engine::Mathf::Clamp01(time_ / duration_)));
    time_ += engine::Time::DeltaTime();
}
