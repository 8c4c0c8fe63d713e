#pragma once
// What a ray cast hit. The collider pointer is valid for the frame of the cast only: keep a
// Ref to it, not the pointer, across frames.

#include <limits>

#include "engine/math/Vector.h"

namespace engine {

class Collider;

struct RaycastHit {
    Collider* collider = nullptr;
    Vector3 point{0.f};   // world space
    Vector3 normal{0.f};  // of the surface hit, world space, unit length
    float distance = std::numeric_limits<float>::infinity();  // from the ray's origin
};

}  // namespace engine
