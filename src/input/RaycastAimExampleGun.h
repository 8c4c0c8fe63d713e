#pragma once
// Example of RaycastAimInput: turns the gun towards the aim rotation, smoothly. Main thread
// only.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class RaycastAimExampleGun : public engine::Component {
public:
    // Designer settings.
    engine::Ref<engine::GameObject> gun;
    float rotationSpeed = 7.f;

protected:
    void Start() override;
    void Update() override;
};
