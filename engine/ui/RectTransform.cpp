/*
 * Sizes and rectangles are worked out on demand by walking up the parents; the one layout result
 * kept is reference_, the point the Transform was last placed against. Changes of anchors, pivot
 * or size go through Reshape, which notes the old references here and below, applies the change,
 * then moves the Transforms along with their references. Position itself lives in the Transform,
 * so corners and hit tests start from its world matrix.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>
#include <glm/mat4x4.hpp>

#include "engine/core/GameObject.h"

namespace engine {
namespace {

// Children without a RectTransform are skipped along with everything below them. Layout loses
// nothing by it: an element under a plain Transform has the reference (0, 0) whatever happens to
// rectangles higher up.
template <class Visit>
void ForEachChildRect(const Transform& transform, Visit visit) {
    for (Transform* child : transform.Children()) {
        if (RectTransform* rect = child->GetGameObject().GetComponent<RectTransform>()) {
            visit(*rect);
        }
    }
}

ObjectId ParentIdOf(const Transform& transform) {
    return transform.Parent() ? transform.Parent()->Id() : ObjectId{};
}

}  // namespace

RectTransform& RectTransform::CreateObject(std::string name, Transform* parent) {
    RectTransform& rect = GameObject::Create(std::move(name), parent).AddComponent<RectTransform>();
    rect.SetAnchoredPosition({0.f, 0.f});  // a new UI object sits on its anchors
    return rect;
}

void RectTransform::SetAnchorMin(Vector2 anchorMin) {
    Reshape([&] { anchorMin_ = anchorMin; });
}

void RectTransform::SetAnchorMax(Vector2 anchorMax) {
    Reshape([&] { anchorMax_ = anchorMax; });
}

// A single Reshape for both anchors walks the children once and never lays them out against a
// half-changed pair.
void RectTransform::SetAnchors(Vector2 anchorMin, Vector2 anchorMax) {
    Reshape([&] {
        anchorMin_ = anchorMin;
        anchorMax_ = anchorMax;
    });
}

// The anchored position is kept, so the rectangle shifts about the pivot: with equal anchors and
// width 100, going from pivot x 0.5 to 0 leaves the Transform in place but turns the local span
// -50..50 into 0..100.
void RectTransform::SetPivot(Vector2 pivot) {
    Reshape([&] { pivot_ = pivot; });
}

void RectTransform::SetSizeDelta(Vector2 sizeDelta) {
    Reshape([&] { sizeDelta_ = sizeDelta; });
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const int i = axis == Axis::Horizontal ? 0 : 1;
    RectTransform* parent = ParentRectTransform();
    const float parentSize = parent ? parent->Size()[i] : 0.f;
    // Solves the formula in Size() for sizeDelta: parent 800, anchors 0.25 to 0.75 and size 500
    // give 500 - 400 = 100. With no parent rectangle, sizeDelta becomes the size itself.
    Reshape([&] { sizeDelta_[i] = size - parentSize * (anchorMax_[i] - anchorMin_[i]); });
}

Vector2 RectTransform::AnchoredPosition() const {
    return Vector2(GetTransform().LocalPosition()) - PlacedReference();
}

void RectTransform::SetAnchoredPosition(Vector2 position) {
    // Brings reference_ up to date, since the new position is built on it.
    Relayout();
    Transform& transform = GetTransform();
    transform.SetLocalPosition(glm::vec3(reference_ + position, transform.LocalPosition().z));
}

Vector2 RectTransform::Size() const {
    RectTransform* parent = ParentRectTransform();
    const Vector2 parentSize = parent ? parent->Size() : Vector2(0.f);
    return parentSize * (anchorMax_ - anchorMin_) + sizeDelta_;
}

Rect RectTransform::LocalRect() const {
    const Vector2 size = Size();
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

RectTransform* RectTransform::ParentRectTransform() const {
    Transform* parent = GetTransform().Parent();
    return parent ? parent->GetGameObject().GetComponent<RectTransform>() : nullptr;
}

void RectTransform::GetWorldCorners(std::array<Vector3, 4>& corners) const {
    LocalRectToWorld(LocalRect(), corners);
}

void RectTransform::LocalRectToWorld(const Rect& local, std::array<Vector3, 4>& corners) const {
    const glm::mat4 toWorld = GetTransform().LocalToWorldMatrix();
    const Vector2 min = local.Min();
    const Vector2 max = local.Max();
    const Vector2 points[4] = {min, {min.x, max.y}, max, {max.x, min.y}};
    for (int i = 0; i < 4; ++i) {
        corners[i] = Vector3(toWorld * glm::vec4(points[i], 0.f, 1.f));
    }
}

Rect RectTransform::ScreenRect() const {
    std::array<Vector3, 4> corners;
    GetWorldCorners(corners);
    Vector2 min(corners[0]);
    Vector2 max(corners[0]);
    for (const Vector3& corner : corners) {
        min = glm::min(min, Vector2(corner));
        max = glm::max(max, Vector2(corner));
    }
    return {min.x, min.y, max.x - min.x, max.y - min.y};
}

bool RectTransform::ScreenPointToLocal(Vector2 screenPoint, Vector2& local) const {
    // The screen is the world's xy plane: invert the 2D part of the world matrix only, so
    // a depth scale of 0 (a flat element) still maps.
    const glm::mat4 toWorld = GetTransform().LocalToWorldMatrix();
    // glm indexes columns first, so b is what local y adds to world x. With scale 2 and origin
    // (100, 50), screen point (110, 60) has offset (10, 10) and determinant 4, giving local (5,
    // 5).
    const float a = toWorld[0][0], b = toWorld[1][0], c = toWorld[0][1], d = toWorld[1][1];
    const float determinant = a * d - b * c;
    if (!std::isfinite(determinant) || std::abs(determinant) < 1e-12f) {
        return false;
    }
    const Vector2 offset = screenPoint - Vector2(toWorld[3]);
    local = Vector2(d * offset.x - b * offset.y, -c * offset.x + a * offset.y) / determinant;
    return true;
}

bool RectTransform::ContainsScreenPoint(Vector2 screenPoint) const {
    Vector2 local;
    // A failed mapping leaves local unset, so it must be tested before the rectangle is.
    return ScreenPointToLocal(screenPoint, local) && LocalRect().Contains(local);
}

Vector2 RectTransform::PlacedReference() const {
    const ObjectId parent = ParentIdOf(GetTransform());
    // A changed parent id makes the old reference meaningless, so it is taken afresh and the
    // Transform stays where it is.
    if (!placed_ || parent != referenceParent_) {
        reference_ = CurrentReference();
        referenceParent_ = parent;
        placed_ = true;
    }
    return reference_;
}

Vector2 RectTransform::CurrentReference() const {
    RectTransform* parent = ParentRectTransform();
    if (!parent) {
        return Vector2(0.f);
    }
    const Rect area = parent->LocalRect();
    // In x, a parent spanning -400..400 with anchors 0.2 and 0.6 and pivot 0.5 gives -400 + 800 *
    // 0.4 = -80.
    return area.Min() + Vector2(area.width, area.height) * glm::mix(anchorMin_, anchorMax_, pivot_);
}

void RectTransform::Relayout() {
    const Vector2 placed = PlacedReference();
    const Vector2 current = CurrentReference();
    if (current != placed) {
        Transform& transform = GetTransform();
        // Adds the shift instead of setting a position, so a move made directly on the Transform
        // survives.
        transform.SetLocalPosition(transform.LocalPosition() + glm::vec3(current - placed, 0.f));
        reference_ = current;
    }
}

template <class Change>
void RectTransform::Reshape(Change change) {
    const Vector2 anchored = AnchoredPosition();
    // Must run before the change: a child whose reference was never asked for would otherwise take
    // its first one from the new rectangle, and Relayout would see no shift to apply. A child
    // anchored to the right edge of a parent of width 100 and pivot 0.5 has reference 50; at width
    // 200 it is 100, so the child moves by 50.
    PinSubtree();
    change();
    reference_ = CurrentReference();
    Transform& transform = GetTransform();
    transform.SetLocalPosition(glm::vec3(reference_ + anchored, transform.LocalPosition().z));
    RelayoutSubtree();
}

void RectTransform::PinSubtree() const {
    ForEachChildRect(GetTransform(), [](const RectTransform& child) {
        child.PlacedReference();
        child.PinSubtree();
    });
}

void RectTransform::RelayoutSubtree() {
    ForEachChildRect(GetTransform(), [](RectTransform& child) {
        child.Relayout();
        child.RelayoutSubtree();
    });
}

}  // namespace engine
