#pragma once
// Routes the primary pointer (Input's mouse button 0 / first finger) to the UI, once per
// frame in its Update. One per scene: while several are enabled, only the first enabled one
// routes.
//
// The target is the object of the topmost graphic under the pointer that receives hits
// (Canvas::RaycastTopmost). An event goes to the target or, failing that, to its nearest
// parent with a handler for it, and there to every active and enabled component that
// implements the handler interface (see PointerHandlers.h). In a frame:
//
// 1. Press: OnPointerDown goes to the target's down handler; that object (or, without one,
//    the nearest click handler) holds the press. The nearest drag handler becomes the drag
//    candidate.
// 2. Move: once the pointer is PixelDragThreshold() pixels from where it was pressed, the
//    drag candidate gets OnBeginDrag, and from then on OnDrag in every frame the pointer
//    moves (the first in the same frame). A drag ends the chance of a click; when another
//    object holds the press, it gets OnPointerUp at once and loses the press.
// 3. Release: OnPointerUp to the object holding the press; OnPointerClick to it when no
//    drag began and the object now under the pointer has it as its nearest click handler
//    (press and release on the same object); OnEndDrag to a dragged object.
//
// A press and release reported in the same frame go through all three steps in that frame.
// An exception in a handler is logged with the handler's type and the routing goes on.

#include "engine/core/Component.h"
#include "engine/math/Vector.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

class EventSystem : public Component {
public:
    // The event system that routes the pointer in the current world, or nullptr.
    static EventSystem* Current();

    // True while the pointer is over a UI element that receives hits.
    bool IsPointerOverGameObject() const;

    // Pixels the pointer must travel from its press before a drag begins (default 10).
    int PixelDragThreshold() const { return pixelDragThreshold_; }
    void SetPixelDragThreshold(int pixels) { pixelDragThreshold_ = pixels; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Press(GameObject* target);
    void Move();
    void Release(GameObject* target);
    GameObject* TargetUnderPointer() const;

    PointerEventData data_;
    Vector2 lastPosition_{0.f, 0.f};
    bool eligibleForClick_ = false;
    int pixelDragThreshold_ = 10;
};

}  // namespace engine
