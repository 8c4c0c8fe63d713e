/*
 * Stores placement as local position, rotation and scale, and derives world values on demand by
 * walking up the parents, so a read costs more the deeper the object sits. Setters of world values
 * convert into the parent's space first, and changes are stamped for outside caches. Re-parenting
 * moves the object between a parent's child list and the world's roots, then lets the world
 * refresh the active flags and wake or disable the subtree.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <stdexcept>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Debug.h"
#include "engine/math/Quat.h"

namespace engine {

Transform& Transform::Root() {
    Transform* t = this;
    while (t->parent_) {
        t = t->parent_;
    }
    return *t;
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t; t = t->parent_) {
        if (t == &ancestor) {
            return true;
        }
    }
    return false;
}

// A change stamps only the transform itself, not its children, so the ancestors have to be asked.
// With a child stamped 5 and its parent 9 this returns 9, and a pose cached at 7 is out of date.
uint64_t Transform::HierarchyChangeStamp() const {
    uint64_t latest = changeStamp_;
    for (const Transform* t = parent_; t; t = t->parent_) {
        latest = std::max(latest, t->changeStamp_);
    }
    return latest;
}

// Leaves the object in neither a child list nor the roots, so the caller must add it to one of
// them.
void Transform::DetachFromParent() {
    MarkChanged();
    if (parent_) {
        std::erase(parent_->children_, this);
        parent_ = nullptr;
    } else {
        std::erase(GetWorld().roots_, &GetGameObject());
    }
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) {
        return;
    }
    // A cycle would make every walk up parent_ endless. IsChildOf counts the transform itself, so
    // this covers self-parenting too.
    if (parent && parent->IsChildOf(*this)) {
        Debug::LogError("Cannot parent " + GetGameObject().Name() + " under itself or a child",
                        this);
        return;
    }
    // Read before detaching, because these values derive from the old parent.
    glm::vec3 position = Position();
    glm::quat rotation = Rotation();
    glm::vec3 scale = LossyScale();

    DetachFromParent();  // stamps it: its world pose now derives from the new parent
    parent_ = parent;
    if (parent) {
        parent->children_.push_back(this);
    } else {
        GetWorld().roots_.push_back(&GetGameObject());
    }
    if (worldPositionStays) {
        SetPosition(position);
        SetRotation(rotation);
        glm::vec3 parentScale = parent ? parent->LossyScale() : glm::vec3(1.f);
        // A world scale of 6 under a parent scale of 3 becomes a local 2, which LossyScale
        // multiplies back to 6.
        localScale_ = scale / parentScale;
    }

    GameObject& object = GetGameObject();
    // Taken before RefreshActive overwrites the flag. Callbacks run only when the active state
    // flips, so a move between two active parents triggers none.
    bool wasActive = object.ActiveInHierarchy();
    World& world = GetWorld();
    world.GuardDestroyingTree(
        object);  // before waking: a newcomer under a destroying tree never runs
    world.RefreshActive(object, !parent || parent->GetGameObject().ActiveInHierarchy());
    if (wasActive && !object.ActiveInHierarchy()) {
        world.DeactivateTree(object);
    } else if (!wasActive && object.ActiveInHierarchy()) {
        world.ActivateTree(object);
    }
}

Transform& Transform::GetChild(int index) const {
    if (index < 0 || index >= ChildCount()) {
        throw std::out_of_range("Child index " + std::to_string(index) + " is out of range (" +
                                std::to_string(ChildCount()) + " children)");
    }
    return *children_[index];
}

Transform* Transform::Find(std::string_view childName) const {
    for (Transform* child : children_) {
        if (child->GetGameObject().Name() == childName) {
            return child;
        }
    }
    return nullptr;
}

int Transform::GetSiblingIndex() const {
    if (parent_) {
        auto it = std::find(parent_->children_.begin(), parent_->children_.end(), this);
        return static_cast<int>(it - parent_->children_.begin());
    }
    const auto& roots = GetWorld().Roots();
    auto it = std::find(roots.begin(), roots.end(), &GetGameObject());
    return static_cast<int>(it - roots.begin());
}

namespace {
template <class T>
void MoveTo(std::vector<T*>& list, T* item, int index) {
    // Erasing first makes the index the item's final place: moving A to 2 in A, B, C leaves B, C
    // and inserts at the end, giving B, C, A. INT32_MAX is clamped to that same 2.
    std::erase(list, item);
    index = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + index, item);
}
}  // namespace

// Roots count as siblings of each other. Order does not affect any pose, so nothing is stamped.
void Transform::SetSiblingIndex(int index) {
    if (parent_) {
        MoveTo(parent_->children_, this, index);
    } else {
        MoveTo(GetWorld().roots_, &GetGameObject(), index);
    }
}

void Transform::SetAsLastSibling() {
    SetSiblingIndex(INT32_MAX);
}
void Transform::SetAsFirstSibling() {
    SetSiblingIndex(0);
}

void Transform::SetLocalRotation(glm::quat rotation) {
    // Keeps the quaternion at unit length, which repeated Rotate calls would otherwise wear away
    // through rounding.
    localRotation_ = glm::normalize(rotation);
    MarkChanged();
}

glm::vec3 Transform::LocalEulerAngles() const {
    return Quat::ToEuler(localRotation_);
}
void Transform::SetLocalEulerAngles(glm::vec3 degrees) {
    localRotation_ = Quat::Euler(degrees);
    MarkChanged();
}

// The parent's full matrix applies, scale included: local (1, 0, 0) under an unrotated parent at
// (10, 0, 0) with scale 2 is at (12, 0, 0).
glm::vec3 Transform::Position() const {
    return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(glm::vec3 position) {
    localPosition_ = parent_ ? parent_->InverseTransformPoint(position) : position;
    MarkChanged();
}

glm::quat Transform::Rotation() const {
    return parent_ ? parent_->Rotation() * localRotation_ : localRotation_;
}

void Transform::SetRotation(glm::quat rotation) {
    // Solves parent * local = rotation for local. With the parent turned 90 degrees about Y and
    // 120 wanted about the same axis, local becomes 30.
    localRotation_ =
        glm::normalize(parent_ ? glm::inverse(parent_->Rotation()) * rotation : rotation);
    MarkChanged();
}

glm::vec3 Transform::EulerAngles() const {
    return Quat::ToEuler(Rotation());
}
void Transform::SetEulerAngles(glm::vec3 degrees) {
    SetRotation(Quat::Euler(degrees));
}

// A plain product per axis. It ignores the shear that a rotated child gets under a non-uniformly
// scaled parent, which only the matrices carry.
glm::vec3 Transform::LossyScale() const {
    return parent_ ? parent_->LossyScale() * localScale_ : localScale_;
}

glm::vec3 Transform::Forward() const {
    return Rotation() * glm::vec3(0, 0, 1);
}
glm::vec3 Transform::Up() const {
    return Rotation() * glm::vec3(0, 1, 0);
}
glm::vec3 Transform::Right() const {
    return Rotation() * glm::vec3(1, 0, 0);
}

glm::mat4 Transform::LocalMatrix() const {
    // Applied right to left: scale, then rotation, then translation. Another order would let the
    // scale or rotation distort the offset.
    return glm::translate(glm::mat4(1.f), localPosition_) * glm::mat4_cast(localRotation_) *
           glm::scale(glm::mat4(1.f), localScale_);
}

glm::mat4 Transform::LocalToWorldMatrix() const {
    const glm::mat4 local = LocalMatrix();
    return parent_ ? parent_->LocalToWorldMatrix() * local : local;
}

// Needs a non-zero scale on each axis all the way up, since a zero leaves the matrix without an
// inverse.
glm::mat4 Transform::WorldToLocalMatrix() const {
    return glm::inverse(LocalToWorldMatrix());
}

glm::vec3 Transform::TransformPoint(glm::vec3 point) const {
    return glm::vec3(LocalToWorldMatrix() * glm::vec4(point, 1.f));
}

glm::vec3 Transform::InverseTransformPoint(glm::vec3 point) const {
    return glm::vec3(WorldToLocalMatrix() * glm::vec4(point, 1.f));
}

// Uses rotation alone, so the length is kept and position and scale play no part, unlike
// TransformPoint.
glm::vec3 Transform::TransformDirection(glm::vec3 direction) const {
    return Rotation() * direction;
}

glm::vec3 Transform::InverseTransformDirection(glm::vec3 direction) const {
    return glm::inverse(Rotation()) * direction;
}

void Transform::Translate(glm::vec3 offset) {
    SetPosition(Position() + offset);
}

void Transform::Rotate(glm::vec3 eulerDegrees) {
    // Multiplying on the right turns about the object's own axes; on the left it would turn about
    // the parent's.
    SetLocalRotation(localRotation_ * Quat::Euler(eulerDegrees));
}

void Transform::LookAt(glm::vec3 worldTarget, glm::vec3 worldUp) {
    SetRotation(Quat::LookRotation(worldTarget - Position(), worldUp));
}

}  // namespace engine
