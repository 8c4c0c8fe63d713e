/*
 * Picks, drags and releases one TouchObject through the mouse handlers, which share
 * _currentObject. A press raycasts against the object layers and stores what it finds, a drag
 * forwards to the stored object, and a release clears it; each then raises its event.
 * ProjectPointer is a separate raycast against the touch zone.
 */
#include "src/input/TouchController.h"

#include "engine/core/Engine.h"
#include "engine/debugdraw/DebugDraw.h"
#include "engine/log/Debug.h"
#include "engine/math/NumberToText.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "src/input/TouchObject.h"

namespace {

engine::Ref<TouchController>& LastCreated() {
    static engine::Ref<TouchController> instance;
    return instance;
}

std::string Text(engine::Vector3 v) {
    return "(" + engine::NumberToText(v.x) + ", " + engine::NumberToText(v.y) + ", " +
           engine::NumberToText(v.z) + ")";
}

// The ray from `camera` through the pointer, or false without a camera.
bool PointerRay(const engine::Ref<engine::Camera>& camera, engine::Ray& ray) {
    // The ray is left unset here, so callers test the result before they raycast with it.
    if (!camera) {
        return false;
    }
    ray = camera->ScreenPointToRay(engine::GetInput().MousePosition());
    return true;
}

}  // namespace

engine::Ref<TouchController> TouchController::Instance() {
    return LastCreated();
}

void TouchController::Awake() {
    // Each new controller replaces the previous one as Instance().
    LastCreated() = this;
    // A camera chosen by the designer is kept.
    if (!_outRayCamera) {
        _outRayCamera = engine::Camera::Main();
    }
}

void TouchController::OnDestroy() {
    if (_currentObject) {
        // Cleared before the event, so listeners already see CurrentObject() as null; OnMouseUp
        // keeps the same order.
        _currentObject = nullptr;
        ReleaseEvent.Invoke();
    }
}

void TouchController::OnMouseDown() {
    if (_allowed) {
        MouseButtonDown();
    }
}

void TouchController::MouseButtonDown() {
    engine::Ray ray;
    engine::RaycastHit hit;
    if (PointerRay(_outRayCamera, ray) &&
        engine::Physics::Raycast(ray, hit, kPickDistance, _layerTouchObject)) {
        engine::DebugDraw::DrawLine(ray.origin, hit.point);
        // The layer mask alone is not enough: the collider's own object must carry a TouchObject
        // to be picked.
        if (TouchObject* picked = hit.collider->GetComponent<TouchObject>()) {
            _currentObject = picked;
        }
    }
    // Raised for every accepted press, whether or not it picked something.
    TapEvent.Invoke();
}

void TouchController::OnMouseDrag() {
    TouchObject* current = _currentObject.Get();
    if (!_allowed || !current) {
        return;
    }
    // The object takes its own step before listeners hear of the drag.
    current->MouseDrag();
    DragEvent.Invoke();
}

void TouchController::OnMouseUp() {
    // A press that leaves nothing picked therefore raises TapEvent without a matching
    // ReleaseEvent.
    if (!_allowed || !_currentObject) {
        return;
    }
    _currentObject = nullptr;
    ReleaseEvent.Invoke();
}

engine::Vector3 TouchController::GetTouchPosition() {
    // The result is ignored because ProjectPointer fills the point on a miss too.
    engine::Vector3 point;
    ProjectPointer(point);
    return point;
}

bool TouchController::ProjectPointer(engine::Vector3& point) {
    engine::Ray ray;
    engine::RaycastHit hit;
    if (PointerRay(_outRayCamera, ray) &&
        engine::Physics::Raycast(ray, hit, kZoneDistance, _layerTouchZone)) {
        engine::DebugDraw::DrawLine(ray.origin, hit.point);
        if (_lookPointVector) {
            engine::Debug::Log("Vector point:" + Text(hit.point), this);
        }
        point = hit.point;
        return true;
    }
    const TouchObject* current = _currentObject.Get();
    point = current ? current->GetTransform().LocalPosition() : engine::Vector3(0.f);
    // Lets a caller tell the fallback point from a real hit.
    return false;
}
