#pragma once
// Scene queries against the colliders. Main thread only.

#include <limits>

#include "engine/physics/LayerMask.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Ray.h"

namespace engine {

class Physics {
public:
    static constexpr float Infinity = std::numeric_limits<float>::infinity();

    // The nearest hit, within maxDistance, among the enabled colliders on active objects whose
    // layer is in layerMask; on a tie, the collider enabled first. False, leaving hit as it
    // was, when nothing is hit, the ray has no direction, or maxDistance is negative or NaN.
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = Infinity,
                        int layerMask = LayerMask::DefaultRaycastLayers);
    static bool Raycast(const Ray& ray, float maxDistance = Infinity,
                        int layerMask = LayerMask::DefaultRaycastLayers);
};

}  // namespace engine
