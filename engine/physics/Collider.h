#pragma once
// Base of the shapes that ray casts hit. A collider takes part while it is enabled and its
// object active (the component's own enabled flag and active state).

#include "engine/core/Component.h"
#include "engine/physics/Bounds.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Ray.h"

namespace engine {

class Collider : public Component {
public:
    // The world-space box around the collider.
    virtual engine::Bounds Bounds() const = 0;
    // The first crossing of the shape's surface within maxDistance. A ray that starts inside
    // the shape does not hit it.
    virtual bool Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) = 0;

protected:
    void OnEnable() final;
    void OnDisable() final;
};

}  // namespace engine
