#pragma once
// The static model's idle animation: its spine, head and arms sway about their rest pose, so
// the ragdoll starts from whatever pose the model had when it is switched on.

#include <vector>

#include "engine/core/Engine.h"
#include "engine/math/Vector.h"

class RagdollIdleSway : public engine::Component {
public:
    // A bone, the axis (in its parent) it sways about, and the amplitude in degrees.
    void AddBone(engine::Transform& bone, engine::Vector3 axis, float degrees);
    void SetPeriod(float seconds) { period = seconds; }

protected:
    void Update() override;

private:
    struct Swaying {
        engine::Ref<engine::Transform> bone;
        engine::Quaternion rest;
        engine::Vector3 axis;
        float degrees;
    };
    std::vector<Swaying> bones;
    float period = 2.f;
};
