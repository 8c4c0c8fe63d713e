/*
 * Scales each turn by the frame time, so the speed does not depend on the frame rate.
 */
#include "src/effects/RotateObject.h"

void RotateObject::Update() {
    GetTransform().Rotate(rotateVector_ * rotateSpeed_ * engine::Time::DeltaTime());
}
