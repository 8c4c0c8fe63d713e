/*
 * Holds a capsule's unscaled local dimensions and answers world-space queries from them. Setters
 * store a value and then call ShapeChanged, so an enabled collider's simulation shape follows.
 * Shape hands out the unscaled numbers, while Bounds and Raycast both start from WorldSegment,
 * which applies the object's current transform on every call.
 */
#include "engine/physics/CapsuleCollider.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/core/Engine.h"
#include "engine/physics/RayShapes.h"
#include "engine/physics/ShapeScale.h"

namespace engine {

void CapsuleCollider::SetCenter(Vector3 center) {
    center_ = center;
    ShapeChanged();
}

void CapsuleCollider::SetRadius(float radius) {
    radius_ = std::fabs(radius);
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
    height_ = std::fabs(height);
    ShapeChanged();
}

void CapsuleCollider::SetDirection(int axis) {
    // Checked before anything is stored, so a rejected axis leaves the capsule unchanged;
    // WorldSegment indexes a vector with direction_.
    if (axis < 0 || axis > 2) {
        throw std::invalid_argument(
            "CapsuleCollider.SetDirection: the axis must be 0, 1 or 2, got " +
            std::to_string(axis));
    }
    direction_ = axis;
    ShapeChanged();
}

ColliderShape CapsuleCollider::Shape() const {
    ColliderShape shape;
    shape.kind = ColliderShape::Kind::Capsule;
    shape.center = center_;
    shape.radius = radius_;
    shape.height = height_;
    shape.direction = direction_;
    return shape;
}

void CapsuleCollider::WorldSegment(Vector3& a, Vector3& b, float& radius) const {
    const Transform& transform = GetTransform();
    detail::ScaledCapsule scaled =
        detail::ScaleCapsule(radius_, height_, direction_, transform.LossyScale());
    Vector3 axis(0.f);
    axis[direction_] = 1.f;
    // Only rotated, so it stays a unit vector: halfSegment already includes the scale.
    Vector3 worldAxis = transform.Rotation() * axis;
    Vector3 center = transform.TransformPoint(center_);
    a = center - worldAxis * scaled.halfSegment;
    b = center + worldAxis * scaled.halfSegment;
    radius = scaled.radius;
}

engine::Bounds CapsuleCollider::Bounds() const {
    Vector3 a, b;
    float radius = 0.f;
    WorldSegment(a, b, radius);
    engine::Bounds bounds((a + b) * 0.5f, glm::abs(b - a));
    // The end spheres reach one radius past the segment in every direction, so each axis grows
    // equally, whatever the rotation.
    bounds.extents += Vector3(radius);
    return bounds;
}

bool CapsuleCollider::Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) {
    Vector3 a, b;
    float radius = 0.f;
    WorldSegment(a, b, radius);
    float distance = 0.f;
    Vector3 normal;
    // On a miss, hit is left untouched.
    if (!detail::RayCapsule(ray.origin, ray.direction, a, b, radius, maxDistance, distance,
                            normal)) {
        return false;
    }
    hit.collider = this;
    hit.distance = distance;
    hit.point = ray.GetPoint(distance);
    hit.normal = normal;
    return true;
}

}  // namespace engine
