#pragma once
// A capsule collider: a centre, a radius, a height (end to end) and the local axis it lies
// along (0 x, 1 y, 2 z). The height scales with the object's scale along that axis, the
// radius with the larger scale across it; a height below twice the radius is a sphere.

#include "engine/physics/Collider.h"

namespace engine {

class CapsuleCollider : public Collider {
public:
    Vector3 Center() const { return center_; }
    void SetCenter(Vector3 center);
    float Radius() const { return radius_; }
    void SetRadius(float radius);  // a negative value counts as positive
    float Height() const { return height_; }
    void SetHeight(float height);  // a negative value counts as positive
    int Direction() const { return direction_; }
    void SetDirection(int axis);  // 0, 1 or 2; anything else is an argument error

    engine::Bounds Bounds() const override;
    bool Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) override;
    ColliderShape Shape() const override;

private:
    // The centres of the end spheres in world space, and the scaled radius.
    void WorldSegment(Vector3& a, Vector3& b, float& radius) const;

    Vector3 center_{0.f};
    float radius_ = 0.5f;
    float height_ = 2.f;
    int direction_ = 1;
};

}  // namespace engine
