#pragma once
// An object that TouchController can drag (it needs a collider on the controller's
// touch-object layers). Each drag step moves its local position a fraction of the way to the
// projected point, reordered by _chooseVector, on the axes whose _movedVector component is
// exactly 1. The projected world point is taken as a local position, so the parent's frame
// should coincide with the world's on the moving axes. Main thread only.

#include "engine/core/Component.h"
#include "engine/math/Vector.h"
#include "src/input/ChoosenVector.h"

class TouchObject : public engine::Component {
public:
    // Designer settings.
    ChoosenVector _chooseVector = ChoosenVector::XYZ;
    engine::Vector3 _movedVector{0.f};  // 1 on each axis that moves
    float _speedMoved = 1.f;            // fraction of the remaining distance per second

    engine::Vector3 PointVector{0.f};  // the last projected point

    // One drag step; without a live TouchController it does nothing.
    void MouseDrag();
    void MouseDown() {}
    void MouseUp() {}

private:
    engine::Vector3 GetMovedPosition(engine::Vector3 point) const;
};
