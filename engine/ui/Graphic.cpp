/*
 * Finds the components a graphic depends on and builds the draw items its subclasses append.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

RectTransform* Graphic::GetRectTransform() const {
    return GetComponent<RectTransform>();
}

Canvas* Graphic::GetCanvas() const {
    return GetComponentInParent<Canvas>();
}

UiDrawItem Graphic::MakeDrawItem(UiDrawItem::Kind kind, const RectTransform& rect,
                                 const engine::Rect& local) const {
    UiDrawItem item;
    item.kind = kind;
    item.graphic = this;
    item.color = color_;
    std::array<Vector3, 4> corners;
    rect.LocalRectToWorld(local, corners);
    for (int i = 0; i < 4; ++i) {
        // Dropping z is enough to reach the screen, because world x and y below a root canvas are
        // already pixels.
        item.corners[i] = Vector2(corners[i]);
    }
    return item;
}

}  // namespace engine
