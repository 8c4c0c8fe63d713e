#pragma once
// How an object's scale sizes the round shapes, one rule for ray casts and the simulation:
// a sphere's radius by the largest scale, a capsule's height by the scale along its axis and
// its radius by the larger of the two across it.

#include <algorithm>
#include <cmath>

#include "engine/math/Vector.h"

namespace engine::detail {

inline float ScaledSphereRadius(float radius, Vector3 scale) {
    Vector3 s = glm::abs(scale);
    return radius * std::max({s.x, s.y, s.z});
}

struct ScaledCapsule {
    float radius;
    float halfSegment;  // from the centre to each end sphere's centre
};

inline ScaledCapsule ScaleCapsule(float radius, float height, int direction, Vector3 scale) {
    Vector3 s = glm::abs(scale);
    const int axis = std::clamp(direction, 0, 2);
    float across = std::max(s[(axis + 1) % 3], s[(axis + 2) % 3]);
    float scaledRadius = radius * across;
    float halfHeight = height * 0.5f * s[axis];
    return {scaledRadius, std::max(halfHeight - scaledRadius, 0.f)};
}

}  // namespace engine::detail
