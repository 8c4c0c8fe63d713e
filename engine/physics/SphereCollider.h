#pragma once
// A sphere collider: a centre in the object's local space and a radius, scaled by the
// object's largest scale.

#include "engine/physics/Collider.h"

namespace engine {

class SphereCollider : public Collider {
public:
    Vector3 Center() const { return center_; }
    void SetCenter(Vector3 center);
    float Radius() const { return radius_; }
    void SetRadius(float radius);  // a negative radius counts as positive

    engine::Bounds Bounds() const override;
    bool Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) override;
    ColliderShape Shape() const override;

private:
    Vector3 center_{0.f};
    float radius_ = 0.5f;
};

}  // namespace engine
