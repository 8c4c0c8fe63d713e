#pragma once
// Turns the primary pointer (mouse button 0 or the first finger) into calls on the object
// whose collider it pressed. One per scene, e.g. on the main camera.
//
// When: in this component's Update, so after the frame's input and in creation order among
// the Updates.
// - Press: in the frame the pointer went down, it casts from the main camera through the
//   pointer position, against the colliders on layers in both its event mask and the
//   camera's culling mask. The nearest hit's object takes the press: OnMouseDown
//   (IMouseDownHandler). A press that hits nothing, or with no main camera, takes nothing.
// - Drag: in every later frame in which the pointer is held, OnMouseDrag
//   (IMouseDragHandler) on the object that took the press, wherever the pointer is now.
// - Release: in the frame the pointer went up, OnMouseUp (IMouseUpHandler) on that object,
//   wherever the pointer is now; then nothing holds the press.
// A press and a release in the same frame give OnMouseDown then OnMouseUp (an earlier press
// still held is released first: the input cannot tell their order). Each call
// goes to every active and enabled component of the object implementing the handler, in
// component order; an exception from one is logged with its type name and the others still
// run. An object destroyed while it holds the press gets nothing more.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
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
    void OnDisable() override { pressed_ = nullptr; }

private:
    void Press();
    void Release();

    int layerMask_ = LayerMask::DefaultRaycastLayers;
    float maxDistance_ = Physics::Infinity;
    Ref<GameObject> pressed_;  // the object that took the current press
};

}  // namespace engine
