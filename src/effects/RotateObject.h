#pragma once
// Spins its object about its local axes at a constant rate: rotateVector * rotateSpeed
// degrees per second.

#include "engine/core/Engine.h"
#include "engine/math/Vector.h"

class RotateObject : public engine::Component {
public:
    void SetRotateSpeed(float speed) { rotateSpeed_ = speed; }
    // The axis, and the relative rate per axis.
    void SetRotateVector(engine::Vector3 vector) { rotateVector_ = vector; }

protected:
    void Update() override;

private:
    float rotateSpeed_ = 0.f;
    engine::Vector3 rotateVector_{0.f, 0.f, 1.f};
};
