#pragma once
// Drag of objects by finger or mouse over a touch area: the collider on this component's
// object. A press on the area (routed by the scene's PointerColliderEvents) picks the
// TouchObject whose collider is under the pointer; while the pointer is held, the picked
// object glides towards the point where the pointer's ray meets the touch zone; a release
// drops it. TapEvent, DragEvent and ReleaseEvent report the three steps.
//
// The controller created last is Instance(). While not allowed it ignores the pointer (a
// release then leaves the object picked). A controller destroyed while it holds an object
// releases it (ReleaseEvent). Main thread only.

#include "engine/core/CallbackList.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "engine/physics/IMouseDownHandler.h"
#include "engine/physics/IMouseDragHandler.h"
#include "engine/physics/IMouseUpHandler.h"
#include "engine/render/Camera.h"
#include "src/input/TouchObject.h"

class TouchController : public engine::Component,
                        public engine::IMouseDownHandler,
                        public engine::IMouseDragHandler,
                        public engine::IMouseUpHandler {
public:
    static constexpr float kPickDistance = 1000.f;
    static constexpr float kZoneDistance = 2000.f;

    // Designer settings.
    int _layerTouchZone = 0;        // layer mask of the surface the pointer is projected onto
    int _layerTouchObject = 0;      // layer mask of the draggable objects
    bool _lookPointVector = false;  // log every projected point
    engine::Ref<engine::Camera> _outRayCamera;  // none: the main camera at creation

    engine::CallbackList<> ReleaseEvent;
    engine::CallbackList<> TapEvent;
    engine::CallbackList<> DragEvent;

    // The controller created last, if it is alive.
    static engine::Ref<TouchController> Instance();

    void SetAllowed(bool value) { _allowed = value; }
    // Where the pointer's ray meets the touch zone; on a miss the picked object's local
    // position (so it stays put), or the origin when nothing is picked.
    engine::Vector3 GetTouchPosition();
    // The same, and whether the ray met the touch zone: a drag step moves nothing on a miss,
    // whatever axis order its object maps the point by.
    bool ProjectPointer(engine::Vector3& point);
    // The object the last accepted press picked, if it is alive.
    TouchObject* CurrentObject() const { return _currentObject.Get(); }

    void OnMouseDown() override;
    void OnMouseDrag() override;
    void OnMouseUp() override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void MouseButtonDown();

    bool _allowed = false;
    engine::Ref<TouchObject> _currentObject;
};
