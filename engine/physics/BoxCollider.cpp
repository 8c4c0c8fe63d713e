#include "engine/physics/BoxCollider.h"

#include <cmath>

#include "engine/core/Engine.h"

namespace engine {

void BoxCollider::SetCenter(Vector3 center) {
    center_ = center;
    ShapeChanged();
}

void BoxCollider::SetSize(Vector3 size) {
    size_ = glm::abs(size);
    ShapeChanged();
}

ColliderShape BoxCollider::Shape() const {
    ColliderShape shape;
    shape.kind = ColliderShape::Kind::Box;
    shape.center = center_;
    shape.size = size_;
    return shape;
}

engine::Bounds BoxCollider::Bounds() const {
    const Transform& transform = GetTransform();
    engine::Bounds local(center_, size_);
    engine::Bounds world(transform.TransformPoint(local.Min()), Vector3(0.f));
    for (int corner = 1; corner < 8; ++corner) {
        Vector3 point =
            local.Min() + Vector3(corner & 1 ? size_.x : 0.f, corner & 2 ? size_.y : 0.f,
                                  corner & 4 ? size_.z : 0.f);
        world.Encapsulate(transform.TransformPoint(point));
    }
    return world;
}

// Cast in local space, where the box is axis-aligned, then bring the hit back to the world.
bool BoxCollider::Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) {
    const Transform& transform = GetTransform();
    glm::mat4 toLocal = transform.WorldToLocalMatrix();
    Vector3 localOrigin = Vector3(toLocal * glm::vec4(ray.origin, 1.f));
    Vector3 localAlong = Vector3(toLocal * glm::vec4(ray.direction, 0.f));
    float localPerWorld = glm::length(localAlong);  // scale along the ray
    if (!(localPerWorld > 0.f) || !std::isfinite(localPerWorld)) {
        return false;  // a zero direction, or a box squashed flat
    }
    Ray local(localOrigin, localAlong);
    float localMax = std::isinf(maxDistance) ? maxDistance : maxDistance * localPerWorld;
    float localDistance = 0.f;
    Vector3 localNormal;
    if (!engine::Bounds(center_, size_).IntersectRay(local, localMax, localDistance, localNormal) ||
        localNormal == Vector3(0.f)) {
        return false;  // missed, or started inside
    }
    hit.collider = this;
    hit.point = transform.TransformPoint(local.GetPoint(localDistance));
    hit.distance = localDistance / localPerWorld;
    // Normals go to the world by the inverse transpose.
    hit.normal = Vec3::Normalized(Vector3(glm::transpose(toLocal) * glm::vec4(localNormal, 0.f)));
    return true;
}

}  // namespace engine
