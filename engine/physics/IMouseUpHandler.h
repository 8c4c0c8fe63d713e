#pragma once
// Implemented by components that react to the release of the primary pointer after a press
// over their object's collider, wherever the pointer is then (see PointerColliderEvents).

namespace engine {

class IMouseUpHandler {
public:
    virtual void OnMouseUp() = 0;

protected:
    ~IMouseUpHandler() = default;
};

}  // namespace engine
