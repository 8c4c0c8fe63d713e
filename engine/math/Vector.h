#pragma once
// Vector and quaternion types of the engine (GLM), and static helpers on them.
// Left-handed, y up: Right() is +x, Up() is +y, Forward() is +z.

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace engine {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;

class Vec2 {
public:
    static Vector2 Zero() { return {0.f, 0.f}; }
    static Vector2 One() { return {1.f, 1.f}; }

    // Steps current towards target by at most maxDelta along the straight line, never past it.
    static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDelta);
    static Vector2 Lerp(Vector2 a, Vector2 b, float t);  // t clamped to 0..1
    static float Distance(Vector2 a, Vector2 b);
};

class Vec3 {
public:
    static Vector3 Zero() { return {0.f, 0.f, 0.f}; }
    static Vector3 One() { return {1.f, 1.f, 1.f}; }
    static Vector3 Right() { return {1.f, 0.f, 0.f}; }
    static Vector3 Left() { return {-1.f, 0.f, 0.f}; }
    static Vector3 Up() { return {0.f, 1.f, 0.f}; }
    static Vector3 Down() { return {0.f, -1.f, 0.f}; }
    static Vector3 Forward() { return {0.f, 0.f, 1.f}; }
    static Vector3 Back() { return {0.f, 0.f, -1.f}; }

    // Steps current towards target by at most maxDelta along the straight line, never past it.
    static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDelta);
    static Vector3 Lerp(Vector3 a, Vector3 b, float t);  // t clamped to 0..1
    static float Distance(Vector3 a, Vector3 b);
    // Unit length, or the zero vector when v is too short to have a direction (below 1e-5).
    static Vector3 Normalized(Vector3 v);
};

}  // namespace engine
