/*
 * Stores a sphere's centre and radius unscaled and derives the world-space sphere on request.
 * Bounds() and Raycast() read the transform at each call, so no scaled value is kept here, while
 * Shape() passes on the local values. Both setters store first and then call ShapeChanged().
 */
#include "engine/physics/SphereCollider.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/physics/RayShapes.h"
#include "engine/physics/ShapeScale.h"

namespace engine {

void SphereCollider::SetCenter(Vector3 center) {
    center_ = center;
    ShapeChanged();
}

void SphereCollider::SetRadius(float radius) {
    radius_ = std::fabs(radius);
    ShapeChanged();
}

ColliderShape SphereCollider::Shape() const {
    ColliderShape shape;
    shape.kind = ColliderShape::Kind::Sphere;
    shape.center = center_;
    shape.radius = radius_;
    return shape;
}

engine::Bounds SphereCollider::Bounds() const {
    const Transform& transform = GetTransform();
    // With radius 0.5 and scale (1, -3, 2) this gives 1.5, so the box below gets 3 on each axis.
    float radius = detail::ScaledSphereRadius(radius_, transform.LossyScale());
    return {transform.TransformPoint(center_), Vector3(radius * 2.f)};
}

bool SphereCollider::Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) {
    const Transform& transform = GetTransform();
    float radius = detail::ScaledSphereRadius(radius_, transform.LossyScale());
    float distance = 0.f;
    Vector3 normal;
    if (!detail::RaySphere(ray.origin, ray.direction, transform.TransformPoint(center_), radius,
                           maxDistance, distance, normal)) {
        return false;
    }
    hit.collider = this;
    hit.distance = distance;
    hit.point = ray.GetPoint(distance);
    hit.normal = normal;
    return true;
}

}  // namespace engine
