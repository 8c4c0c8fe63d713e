#pragma once
// The rectangle of a UI element, placed in the rectangle of its parent's RectTransform.
//
// It sits beside the object's Transform, which stays the single truth for position, rotation
// and scale: a UI object's world position is its place in screen pixels (see Canvas), so
// moving its Transform, tweening it or re-parenting it moves the element, and game code may
// mix both views. What this component adds is the layout: anchors (fractions of the parent's
// rectangle), pivot (fraction of its own), size delta and anchored position.
//
//   size      = parent size * (anchorMax - anchorMin) + sizeDelta
//   reference = parent's lower-left + parent size * lerp(anchorMin, anchorMax, pivot)
//   anchored position = local position of the pivot - reference
//
// When a parent's rectangle changes (its size, anchors or pivot, or the screen behind the
// canvas), children keep their anchored positions: their Transforms move with their
// references. A Transform moved from outside keeps its new place and its anchored position
// is read from there; after re-parenting it is read against the new parent.
//
// An element whose Transform parent has no RectTransform is laid out against an empty
// rectangle at its parent's origin (a canvas is such a root). Main thread only.

#include <array>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector.h"

namespace engine {

class RectTransform : public Component {
public:
    enum class Axis { Horizontal, Vertical };

    // A new active object with a RectTransform, as a root or under `parent`.
    static RectTransform& CreateObject(std::string name, Transform* parent = nullptr);

    Vector2 AnchorMin() const { return anchorMin_; }
    void SetAnchorMin(Vector2 anchorMin);
    Vector2 AnchorMax() const { return anchorMax_; }
    void SetAnchorMax(Vector2 anchorMax);
    void SetAnchors(Vector2 anchorMin, Vector2 anchorMax);
    Vector2 Pivot() const { return pivot_; }
    void SetPivot(Vector2 pivot);
    Vector2 SizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vector2 sizeDelta);
    Vector2 AnchoredPosition() const;
    void SetAnchoredPosition(Vector2 position);
    // Sets the size along one axis, keeping the anchors (sizeDelta absorbs the difference).
    void SetSizeWithCurrentAnchors(Axis axis, float size);

    Vector2 Size() const;
    // The rectangle in its own local units, relative to the pivot.
    engine::Rect LocalRect() const;
    // The RectTransform of the Transform parent, or nullptr.
    RectTransform* ParentRectTransform() const;

    // Corners of the rectangle in world space (screen pixels under an overlay canvas):
    // bottom-left, top-left, top-right, bottom-right.
    void GetWorldCorners(std::array<Vector3, 4>& corners) const;
    // The same for any rectangle given in this element's local units.
    void LocalRectToWorld(const engine::Rect& local, std::array<Vector3, 4>& corners) const;
    // Bounding box of the world corners.
    engine::Rect ScreenRect() const;
    // Maps a screen point into local units. False when the element is flattened (a scale of
    // 0 on x or y) and no point maps.
    bool ScreenPointToLocal(Vector2 screenPoint, Vector2& local) const;
    bool ContainsScreenPoint(Vector2 screenPoint) const;

    // Sibling order decides drawing order: later siblings draw on top.
    int GetSiblingIndex() const { return GetTransform().GetSiblingIndex(); }
    void SetSiblingIndex(int index) { GetTransform().SetSiblingIndex(index); }
    void SetAsLastSibling() { GetTransform().SetAsLastSibling(); }
    void SetAsFirstSibling() { GetTransform().SetAsFirstSibling(); }

private:
    // The reference point the Transform is currently placed against; fixed the first time
    // it is asked for, and again after re-parenting.
    Vector2 PlacedReference() const;
    Vector2 CurrentReference() const;
    // Moves the Transform with its reference when the parent's rectangle changed.
    void Relayout();
    // Applies a change of anchors, pivot or size, keeping the anchored positions of this
    // element and of every element below it.
    template <class Change>
    void Reshape(Change change);
    void PinSubtree() const;
    void RelayoutSubtree();

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 sizeDelta_{100.f, 100.f};

    mutable Vector2 reference_{0.f, 0.f};
    mutable ObjectId referenceParent_;
    mutable bool placed_ = false;
};

}  // namespace engine
