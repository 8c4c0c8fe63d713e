#pragma once
// Implemented by components that react to the primary pointer going down over their object's
// collider (see PointerColliderEvents).

namespace engine {

class IMouseDownHandler {
public:
    virtual void OnMouseDown() = 0;

protected:
    ~IMouseDownHandler() = default;
};

}  // namespace engine
