#pragma once
// Turns a bone to a heading about its local vertical axis, over a time that grows linearly
// with the angle (normalDuration per 90 degrees).

#include "engine/core/Engine.h"
#include "engine/math/Vector.h"

class ModelRotator : public engine::Component {
public:
    // Starts a turn from wherever the bone is now to Euler angles (0, degrees, 0). The angle
    // difference is not wrapped: 350 to 10 degrees takes 340 / 90 normal durations.
    void RotateYAxis(float degrees);

    void SetBoneToRotate(engine::Ref<engine::Transform> bone) { boneToRotate_ = bone; }
    void SetNormalDuration(float seconds) { normalDuration_ = seconds; }
    float Duration() const { return duration_; }  // of the current turn

protected:
    void Start() override;
    void Update() override;

private:
    engine::Ref<engine::Transform> boneToRotate_;
    float normalDuration_ = 1.f;
    float duration_ = 1.f;
    float time_ = 0.f;
    engine::Quaternion startRot_{1.f, 0.f, 0.f, 0.f};
    engine::Quaternion targetRot_{1.f, 0.f, 0.f, 0.f};
};
