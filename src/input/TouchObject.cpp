/*
 * Steps an object towards the pointer: MouseDrag has the TouchController project the pointer into
 * PointVector, GetMovedPosition turns that into a local target, and the transform covers part of
 * the gap.
 */
#include "src/input/TouchObject.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "src/input/TouchController.h"

namespace {

// The letters name the source of x, y and z in turn: (1, 2, 3) under YZX gives (2, 3, 1).
engine::Vector3 Reorder(engine::Vector3 p, ChoosenVector order) {
    switch (order) {
        case ChoosenVector::XZY:
            return {p.x, p.z, p.y};
        case ChoosenVector::YXZ:
            return {p.y, p.x, p.z};
        case ChoosenVector::YZX:
            return {p.y, p.z, p.x};
        case ChoosenVector::ZYX:
            return {p.z, p.y, p.x};
        case ChoosenVector::ZXY:
            return {p.z, p.x, p.y};
        case ChoosenVector::XYZ:
            break;
    }
    return p;
}

}  // namespace

void TouchObject::MouseDrag() {
    TouchController* controller = TouchController::Instance().Get();
    if (!controller) {
        return;
    }
    if (!controller->ProjectPointer(PointVector)) {
        return;  // the ray missed the zone: the object stays where it is
    }
    const engine::Vector3 target = GetMovedPosition(PointVector);
    // The clamp stops a long frame from overshooting: at speed 5, 0.1 s covers half the gap, while
    // 0.3 s would give 1.5 and lands on the target.
    const float t = std::clamp(_speedMoved * engine::Time::DeltaTime(), 0.f, 1.f);
    const engine::Vector3 current = GetTransform().LocalPosition();
    GetTransform().SetLocalPosition(current + (target - current) * t);
}

engine::Vector3 TouchObject::GetMovedPosition(engine::Vector3 point) const {
    engine::Vector3 target = Reorder(point, _chooseVector);
    const engine::Vector3 current = GetTransform().LocalPosition();
    for (int axis = 0; axis < 3; ++axis) {
        // The mask comes after the reordering, so it refers to the axes of the local position.
        if (_movedVector[axis] != 1.f) {
            target[axis] = current[axis];
        }
    }
    return target;
}
