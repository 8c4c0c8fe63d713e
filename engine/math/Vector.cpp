/*
 * Steps, blends, measures and normalises 2D and 3D vectors. The stepping and blending functions of
 * both sizes forward to one template each, so a change there affects Vec2 and Vec3 alike.
 */
#include "engine/math/Vector.h"

#include <glm/geometric.hpp>

#include "engine/math/Mathf.h"

namespace engine {

namespace {

template <glm::length_t N>
glm::vec<N, float> MoveTowardsOf(glm::vec<N, float> current, glm::vec<N, float> target,
                                 float maxDelta) {
    const glm::vec<N, float> delta = target - current;
    const float distance = glm::length(delta);
    // Returning target itself makes the arrival exact. The zero test matters for a negative
    // maxDelta, which would otherwise divide by zero when current is already at target.
    if (distance <= maxDelta || distance == 0.f) {
        return target;
    }
    // A delta 10 long with maxDelta 2.5 is scaled by 0.25.
    return current + delta * (maxDelta / distance);
}

template <glm::length_t N>
glm::vec<N, float> LerpOf(glm::vec<N, float> a, glm::vec<N, float> b, float t) {
    return a + (b - a) * Mathf::Clamp01(t);
}

}  // namespace

Vector2 Vec2::MoveTowards(Vector2 current, Vector2 target, float maxDelta) {
    return MoveTowardsOf(current, target, maxDelta);
}

Vector2 Vec2::Lerp(Vector2 a, Vector2 b, float t) {
    return LerpOf(a, b, t);
}

float Vec2::Distance(Vector2 a, Vector2 b) {
    return glm::distance(a, b);
}

Vector3 Vec3::MoveTowards(Vector3 current, Vector3 target, float maxDelta) {
    return MoveTowardsOf(current, target, maxDelta);
}

Vector3 Vec3::Lerp(Vector3 a, Vector3 b, float t) {
    return LerpOf(a, b, t);
}

float Vec3::Distance(Vector3 a, Vector3 b) {
    return glm::distance(a, b);
}

Vector3 Vec3::Normalized(Vector3 v) {
    constexpr float minLength = 1e-5f;
    const float length = glm::length(v);
    return length > minLength ? v / length : Zero();
}

}  // namespace engine
