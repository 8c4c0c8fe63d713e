#pragma once
// What a ray cast hit. The pointers are valid for the frame of the cast only: keep a Ref to
// them, not the pointers, across frames.

#include <limits>

#include "engine/math/Vector.h"

namespace engine {

class Collider;
class Rigidbody;
class Transform;

struct RaycastHit {
    Collider* collider = nullptr;
    Rigidbody* rigidbody = nullptr;  // the body the collider belongs to, or nullptr
    Transform* transform = nullptr;  // the body's transform, else the collider's
    Vector3 point{0.f};              // world space
    Vector3 normal{0.f};             // of the surface hit, world space, unit length
    float distance = std::numeric_limits<float>::infinity();  // from the ray's origin
};

}  // namespace engine
