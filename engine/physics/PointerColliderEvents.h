#pragma once
// Turns a press of the primary pointer (mouse button 0 or the first finger) into OnMouseDown
// calls on the object whose collider is under it. One per scene, e.g. on the main camera.
//
// When: in this component's Update, in the frame the pointer went down, so after the frame's
// input and in creation order among the Updates. It casts from the main camera through the
// pointer position, against the colliders on layers in both its event mask and the camera's
// culling mask, and calls OnMouseDown on every active and enabled component of the nearest
// hit's object that implements IMouseDownHandler, in component order. An exception from one
// handler is logged with its type name and the others still run. No main camera, no call.

#include "engine/core/Component.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"

namespace engine {

class PointerColliderEvents : public Component {
public:
    int EventMask() const { return layerMask_; }  // the layers it casts against
    void SetEventMask(int mask) { layerMask_ = mask; }
    float MaxDistance() const { return maxDistance_; }
    void SetMaxDistance(float distance) { maxDistance_ = distance; }

protected:
    void Update() override;

private:
    int layerMask_ = LayerMask::DefaultRaycastLayers;
    float maxDistance_ = Physics::Infinity;
};

}  // namespace engine
