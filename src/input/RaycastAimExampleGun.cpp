/*
 * Gives the gun's local position to the shared aim input once, then turns the gun part of the way
 * to the last aim rotation in each Update.
 */
#include "src/input/RaycastAimExampleGun.h"

#include "engine/core/Engine.h"
#include "engine/math/Quat.h"
#include "src/input/RaycastAimInput.h"

void RaycastAimExampleGun::Start() {
    engine::Ref<RaycastAimInput> aim = RaycastAimInput::Instance();
    if (aim && gun) {
        aim->SetGunOffset(gun->GetTransform().LocalPosition());
    }
}

void RaycastAimExampleGun::Update() {
    if (!gun || !RaycastAimInput::InstanceIsNotNull()) {
        return;
    }
    engine::Transform& transform = gun->GetTransform();
    // At a frame time of 0.02 s and speed 7, the step covers 14% of the remaining turn.
    transform.SetRotation(engine::Quat::Slerp(transform.Rotation(),
                                              RaycastAimInput::Instance()->LastRotation(),
                                              engine::Time::DeltaTime() * rotationSpeed));
}
