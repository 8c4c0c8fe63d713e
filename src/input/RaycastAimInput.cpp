/*
 * Turns presses and drags into an aim point and rotation. Both pointer handlers go through Aim,
 * which raycasts, stores the results and then notifies listeners.
 */
#include "src/input/RaycastAimInput.h"

#include "engine/math/Quat.h"
#include "engine/physics/Physics.h"
#include "src/framework/VectorExtensions.h"

void RaycastAimInput::Start() {
    camera = engine::Camera::Main();
}

void RaycastAimInput::OnPointerDown(const engine::PointerEventData& eventData) {
    Aim(eventData.position);
}

void RaycastAimInput::OnDrag(const engine::PointerEventData& eventData) {
    Aim(eventData.position);
}

void RaycastAimInput::Aim(engine::Vector2 pointer) {
    const engine::Camera* cam = camera.Get();
    if (!cam) {
        return;
    }
    const engine::Vector3 p =
        Extensions::ChangeZ(Extensions::ToVector3(pointer)) + raycastPixelsOffset;
    const engine::Ray ray = cam->ScreenPointToRay(p);
    const engine::Vector3 c = cam->GetTransform().Position();
    engine::RaycastHit hit;
    // A hit at distance 0 counts as a miss and takes the fallback point.
    const bool hitSomething =
        engine::Physics::Raycast(ray, hit, raycastMaxDistance, aimLayerMask) && hit.distance != 0.f;
    lastHit = hitSomething ? hit.point : c + ray.direction * raycastMaxDistance;
    // gunOffset is subtracted as it stands, along world axes, without the camera's rotation.
    lastRotation = engine::Quat::LookRotation(engine::Vec3::Normalized(lastHit - c - gunOffset));
    // Both fields are set by now, so LastRotation and LastHit agree with the arguments inside a
    // listener.
    OnAim.Invoke(lastRotation, lastHit);
}
