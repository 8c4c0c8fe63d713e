#pragma once
// Scene queries and settings of the current world's physics. Main thread only.

#include <limits>

#include "engine/math/Ray.h"
#include "engine/math/Vector.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

class Physics {
public:
    static constexpr float Infinity = std::numeric_limits<float>::infinity();

    // The nearest hit, within maxDistance, among the enabled colliders on active objects whose
    // layer is in layerMask (static colliders and those of rigid bodies alike, where they are
    // now); on a tie, the collider enabled first. False, leaving hit as it was, when nothing is
    // hit, the ray has no direction, maxDistance is negative or NaN, or no world exists. Rays
    // without an end reach 1e6 units.
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = Infinity,
                        int layerMask = LayerMask::DefaultRaycastLayers);
    static bool Raycast(const Ray& ray, float maxDistance = Infinity,
                        int layerMask = LayerMask::DefaultRaycastLayers);

    // Acceleration of the bodies that use gravity; (0, -9.81, 0) by default.
    static Vector3 Gravity();
    static void SetGravity(Vector3 gravity);
};

}  // namespace engine
