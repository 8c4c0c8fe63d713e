#pragma once
// A box collider: a centre and a size in the object's local space, so it follows the
// object's position, rotation and scale.

#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider : public Collider {
public:
    Vector3 Center() const { return center_; }
    void SetCenter(Vector3 center);
    Vector3 Size() const { return size_; }
    void SetSize(Vector3 size);  // a negative side counts as positive

    engine::Bounds Bounds() const override;
    bool Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) override;
    ColliderShape Shape() const override;

private:
    Vector3 center_{0.f};
    Vector3 size_{1.f};
};

}  // namespace engine
