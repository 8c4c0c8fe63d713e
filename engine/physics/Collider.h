#pragma once
// Base of the collider shapes. A collider takes part in ray casts and in the simulation while
// it is enabled and its object active. On an object with a Rigidbody it is part of that
// body's shape; otherwise it is a static collider that follows its transform (moving it is
// allowed, e.g. by a tween: the physics world picks the new place up before the next step
// or ray cast).

#include <cstdint>
#include <span>

#include "engine/core/Component.h"
#include "engine/core/HandlePool.h"
#include "engine/math/Ray.h"
#include "engine/physics/Bounds.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

namespace detail {
class BulletScene;
}

// The geometry a collider gives the simulation, in its object's local space, unscaled.
struct ColliderShape {
    enum class Kind { Box, Sphere, Capsule, Mesh };
    Kind kind = Kind::Box;
    Vector3 center{0.f};
    Vector3 size{1.f};                    // box
    float radius = 0.5f;                  // sphere, capsule
    float height = 2.f;                   // capsule, end to end
    int direction = 1;                    // capsule axis: 0 x, 1 y, 2 z
    std::span<const Vector3> vertices;    // mesh
    std::span<const uint32_t> triangles;  // mesh: three indexes per triangle
};

class Collider : public Component {
public:
    // The world-space box around the collider.
    virtual engine::Bounds Bounds() const = 0;
    // The first crossing of the shape's surface within maxDistance. A ray that starts inside
    // the shape does not hit it.
    virtual bool Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) = 0;
    virtual ColliderShape Shape() const = 0;

    // Ties between ray hits go to the collider enabled first.
    uint64_t EnableOrder() const { return enableOrder_; }

protected:
    void OnEnable() final;
    void OnDisable() final;
    // A changed size or centre: the simulation's shape is made again.
    void ShapeChanged();

private:
    friend class detail::BulletScene;
    uint64_t enableOrder_ = 0;
    PoolHandle staticHandle_;  // its static collision object, when it is not on a body
    PoolHandle bodyHandle_;    // the body whose shape it is part of
    bool registered_ = false;  // known to the physics world (between OnEnable and OnDisable)
};

}  // namespace engine
