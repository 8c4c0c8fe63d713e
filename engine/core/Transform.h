#pragma once
// Position, rotation and scale of a scene object, and its place in the hierarchy.
// Rotations are quaternions; Euler angles are degrees, read back in [0, 360).

#include <algorithm>
#include <cstdint>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"

namespace engine {

class Transform : public Component {
public:
    Transform* Parent() const { return parent_; }
    // Re-parents (nullptr: a root). worldPositionStays keeps the world placement; otherwise
    // the local values stay. Parenting under itself or a descendant is refused with an error.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform& Root();

    int ChildCount() const { return static_cast<int>(children_.size()); }
    // Room for `count` children, so parenting that many here later allocates nothing.
    void ReserveChildren(int count) { children_.reserve(static_cast<size_t>(std::max(count, 0))); }
    // Throws std::out_of_range when index is not below ChildCount().
    Transform& GetChild(int index) const;
    const std::vector<Transform*>& Children() const { return children_; }
    Transform* Find(std::string_view childName) const;  // direct children only
    bool IsChildOf(const Transform& ancestor) const;    // true for itself too

    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);  // clamped to the sibling range
    void SetAsLastSibling();
    void SetAsFirstSibling();

    glm::vec3 LocalPosition() const { return localPosition_; }
    void SetLocalPosition(glm::vec3 position) {
        localPosition_ = position;
        MarkChanged();
    }
    glm::quat LocalRotation() const { return localRotation_; }
    void SetLocalRotation(glm::quat rotation);
    glm::vec3 LocalScale() const { return localScale_; }
    void SetLocalScale(glm::vec3 scale) {
        localScale_ = scale;
        MarkChanged();
    }
    glm::vec3 LocalEulerAngles() const;
    void SetLocalEulerAngles(glm::vec3 degrees);

    glm::vec3 Position() const;
    void SetPosition(glm::vec3 position);
    glm::quat Rotation() const;
    void SetRotation(glm::quat rotation);
    glm::vec3 EulerAngles() const;
    void SetEulerAngles(glm::vec3 degrees);
    glm::vec3 LossyScale() const;

    glm::vec3 Forward() const;
    glm::vec3 Up() const;
    glm::vec3 Right() const;

    glm::mat4 LocalMatrix() const;  // the local values as one matrix, in the parent's space
    glm::mat4 LocalToWorldMatrix() const;
    glm::mat4 WorldToLocalMatrix() const;
    glm::vec3 TransformPoint(glm::vec3 point) const;
    glm::vec3 InverseTransformPoint(glm::vec3 point) const;
    glm::vec3 TransformDirection(glm::vec3 direction) const;
    glm::vec3 InverseTransformDirection(glm::vec3 direction) const;

    void Translate(glm::vec3 offset);     // in world space
    void Rotate(glm::vec3 eulerDegrees);  // in local space
    void LookAt(glm::vec3 worldTarget, glm::vec3 worldUp = {0, 1, 0});

    // Change stamps, so a cache of a world pose knows when to take it again: every change of
    // a transform's local values or of its parent stamps it with the next number of one
    // program-wide count (main thread only). A pose taken at stamp S is still true while
    // HierarchyChangeStamp() <= S.
    uint64_t ChangeStamp() const { return changeStamp_; }
    uint64_t HierarchyChangeStamp() const;  // the latest of itself and its ancestors
    static uint64_t LastChangeStamp() { return lastChangeStamp_; }  // of any transform

private:
    friend class GameObject;
    friend class World;
    void DetachFromParent();
    void MarkChanged() { changeStamp_ = ++lastChangeStamp_; }

    static inline uint64_t lastChangeStamp_ = 0;

    Transform* parent_ = nullptr;  // structural links, maintained by the world
    std::vector<Transform*> children_;
    glm::vec3 localPosition_{0.f};
    glm::quat localRotation_{1.f, 0.f, 0.f, 0.f};
    glm::vec3 localScale_{1.f};
    uint64_t changeStamp_ = ++lastChangeStamp_;
};

}  // namespace engine
