#pragma once
// What a pointer handler is told about the primary pointer. Positions in screen pixels,
// origin bottom left.

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"

namespace engine {

struct PointerEventData {
    Vector2 position{0.f, 0.f};       // now
    Vector2 delta{0.f, 0.f};          // movement since the previous frame
    Vector2 pressPosition{0.f, 0.f};  // where the current (or last) press began
    bool dragging = false;            // a drag began since the press
    Ref<GameObject> pointerPress;     // the object that took the press, if any
    Ref<GameObject> pointerDrag;      // the object that takes the drag, if any
};

}  // namespace engine
