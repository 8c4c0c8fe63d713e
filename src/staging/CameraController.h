#pragma once
// A smoothed follow camera: after the frame's updates it closes the fraction
// clamp(frame time * speed, 0, 1) of the distance to target + offset.

#include "engine/core/Engine.h"
#include "engine/math/Vector.h"

class CameraController : public engine::Component {
public:
    void SetTarget(engine::Ref<engine::Transform> target) { target_ = target; }
    void SetOffset(engine::Vector3 offset) { offset_ = offset; }
    void SetSpeed(float speed) { speed_ = speed; }

protected:
    void LateUpdate() override;

private:
    engine::Ref<engine::Transform> target_;
    float speed_ = 10.f;
    engine::Vector3 offset_{0.f};
};
