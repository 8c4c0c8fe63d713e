#pragma once
// Implemented by components that follow the primary pointer while it is held after a press
// over their object's collider (see PointerColliderEvents).

namespace engine {

class IMouseDragHandler {
public:
    virtual void OnMouseDrag() = 0;

protected:
    ~IMouseDragHandler() = default;
};

}  // namespace engine
