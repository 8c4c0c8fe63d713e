#pragma once
// Base of everything a canvas draws (Image, TextLabel): a colour, whether it receives pointer
// hits, and the draw items it contributes. A graphic is drawn and hit only while it is
// enabled and active, below a Canvas, with a RectTransform on its object.

#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/ui/UiDrawItem.h"

namespace engine {

class Canvas;
class RectTransform;

class Graphic : public Component {
public:
    engine::Color Color() const { return color_; }
    void SetColor(engine::Color color) { color_ = color; }
    // Receives pointer hits (on by default); when off, the pointer reaches what lies below.
    bool RaycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool raycastTarget) { raycastTarget_ = raycastTarget; }

    RectTransform* GetRectTransform() const;
    // The nearest canvas on this object or above it, or nullptr.
    Canvas* GetCanvas() const;

    // Appends what this graphic draws, with `rect` its RectTransform.
    virtual void AppendDrawItems(const RectTransform& rect, std::vector<UiDrawItem>& out) const = 0;

protected:
    Graphic() = default;
    // A draw item over `local` (a rectangle in the element's units), in this graphic's colour.
    UiDrawItem MakeDrawItem(UiDrawItem::Kind kind, const RectTransform& rect,
                            const engine::Rect& local) const;

private:
    engine::Color color_ = engine::Color::White();
    bool raycastTarget_ = true;
};

}  // namespace engine
