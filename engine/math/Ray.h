#pragma once
// A half-line in world space: an origin and a unit direction. Cameras make rays through
// screen points; physics queries cast them.

#include "engine/math/Vector.h"

namespace engine {

struct Ray {
    Vector3 origin{0.f};
    Vector3 direction{0.f, 0.f, 1.f};  // unit length, or zero when made from a zero vector

    Ray() = default;
    // The direction is normalised; a direction too short to have one becomes zero.
    Ray(Vector3 rayOrigin, Vector3 rayDirection)
        : origin(rayOrigin), direction(Vec3::Normalized(rayDirection)) {}

    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace engine
