/*
 * Turns viewport drags into a target Euler angle and eases the gun's local rotation towards it.
 * Start seeds currentAngle and the limits from the gun, then subscribes OnDrag; from there OnDrag
 * changes only currentAngle, and Update writes the transform. The gun must be set before Start,
 * which otherwise returns without subscribing.
 */
#include "src/input/ViewportDragExampleGun.h"

#include "engine/core/Engine.h"
#include "engine/core/Screen.h"
#include "engine/math/Quat.h"
#include "src/framework/VectorExtensions.h"
#include "src/input/ViewportDragInput.h"

void ViewportDragExampleGun::Start() {
    if (!gun) {
        return;
    }
    const engine::Vector3 euler = gun->GetTransform().LocalEulerAngles();
    startLocalEuler = Extensions::ToVector2(euler, false);
    positiveMaxAnglesCurrent = positiveMaxAngles + startLocalEuler;
    negativeMaxAnglesCurrent = negativeMaxAngles - startLocalEuler;
    currentAngle = euler;
    if (engine::Ref<ViewportDragInput> input = ViewportDragInput::Instance()) {
        input->OnDragPointer.Add(
            engine::Delegate<void(engine::Vector2,
                                  engine::Vector2)>::Bind<&ViewportDragExampleGun::OnDrag>(this));
    }
}

void ViewportDragExampleGun::OnDrag(engine::Vector2 delta, engine::Vector2) {
    const float dx = sensetivity.x * delta.x;
    // From 0 with an upper limit of 45, a dx of 35 gives 35; a second one would give 70, so the
    // yaw stays at 35.
    if ((dx < 0.f && currentAngle.y + dx > negativeMaxAnglesCurrent.y) ||
        (dx > 0.f && currentAngle.y + dx < positiveMaxAnglesCurrent.y)) {
        currentAngle.y += dx;
    }
    const float width = static_cast<float>(engine::Screen::Width());
    // On a 1000 by 2000 screen 200 pixels up is delta.y 0.1; the ratio 2 turns that into the same
    // angle as 200 pixels across.
    const float ratio = screenRatioFreedom && width > 0.f
                            ? static_cast<float>(engine::Screen::Height()) / width
                            : 1.f;
    const float dy = sensetivity.y * delta.y * ratio;
    if ((dy > 0.f && currentAngle.x - dy > negativeMaxAnglesCurrent.x) ||
        (dy < 0.f && currentAngle.x - dy < positiveMaxAnglesCurrent.x)) {
        currentAngle.x -= dy;
    }
}

void ViewportDragExampleGun::Update() {
    if (!gun) {
        return;
    }
    engine::Transform& transform = gun->GetTransform();
    // At speed 7 a frame of 0.02 s covers 14% of the remaining turn.
    transform.SetLocalRotation(engine::Quat::Slerp(transform.LocalRotation(),
                                                   engine::Quat::Euler(currentAngle),
                                                   engine::Time::DeltaTime() * rotationSpeed));
}
