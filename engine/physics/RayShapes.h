#pragma once
// Exact ray tests against round shapes in world space, for the colliders' ray casts. Each
// returns false when the ray starts inside the shape or misses it within maxDistance;
// direction is unit length.

#include "engine/math/Vector.h"

namespace engine::detail {

bool RaySphere(Vector3 origin, Vector3 direction, Vector3 center, float radius, float maxDistance,
               float& distance, Vector3& normal);

// A capsule: the points within radius of the segment a..b.
bool RayCapsule(Vector3 origin, Vector3 direction, Vector3 a, Vector3 b, float radius,
                float maxDistance, float& distance, Vector3& normal);

// The point of segment a..b nearest to p.
Vector3 NearestOnSegment(Vector3 a, Vector3 b, Vector3 p);

}  // namespace engine::detail
