/*
 * Speed 10 and a 0.016 s frame close 0.16 of the gap; frames of 0.1 s or longer land exactly on
 * the goal.
 */
#include "src/staging/CameraController.h"

#include "engine/math/Mathf.h"

void CameraController::LateUpdate() {
    engine::Transform* target = target_.Get();
    if (!target) {
        return;
    }
    engine::Transform& self = GetTransform();
    const engine::Vector3 goal = target->Position() + offset_;
    const float fraction = engine::Mathf::Clamp01(engine::Time::DeltaTime() * speed_);
    self.SetPosition(self.Position() + (goal - self.Position()) * fraction);
}
