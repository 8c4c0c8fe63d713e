/*
 * Solves ray hits on spheres and capsules as quadratics in the distance along the ray. RaySphere
 * and RayCapsule first reject an origin within the shape, surface included, then look for the
 * entry point and derive the normal from it. SphereEntry serves both, for the sphere itself and
 * for the capsule's ends.
 */
#include "engine/physics/RayShapes.h"

#include <cmath>
#include <initializer_list>

#include <glm/geometric.hpp>

namespace engine::detail {
namespace {

// The entry of the ray into the sphere, ignoring maxDistance and an origin inside.
bool SphereEntry(Vector3 origin, Vector3 direction, Vector3 center, float radius, float& t) {
    // With a unit direction the quadratic is t*t + 2bt + c = 0. From (0,0,-5) along +z to a unit
    // sphere at the origin, b = -5, c = 24 and the discriminant is 1, so t = 5 - 1 = 4.
    Vector3 offset = origin - center;
    float b = glm::dot(offset, direction);
    float c = glm::dot(offset, offset) - radius * radius;
    float discriminant = b * b - c;
    if (discriminant < 0.f) {
        return false;
    }
    t = -b - std::sqrt(discriminant);
    return t >= 0.f;
}

}  // namespace

Vector3 NearestOnSegment(Vector3 a, Vector3 b, Vector3 p) {
    Vector3 along = b - a;
    float lengthSquared = glm::dot(along, along);
    // A segment of no length would divide by zero below.
    if (lengthSquared <= 0.f) {
        return a;
    }
    // Clamping keeps the point on the segment: for a = (0,0,0), b = (4,0,0), p = (6,1,0), t =
    // 24/16 = 1.5 becomes 1, which gives b.
    float t = glm::clamp(glm::dot(p - a, along) / lengthSquared, 0.f, 1.f);
    return a + along * t;
}

bool RaySphere(Vector3 origin, Vector3 direction, Vector3 center, float radius, float maxDistance,
               float& distance, Vector3& normal) {
    float t = 0.f;
    if (glm::distance(origin, center) <= radius ||
        !SphereEntry(origin, direction, center, radius, t) || t > maxDistance) {
        return false;
    }
    distance = t;
    normal = glm::normalize(origin + direction * t - center);
    return true;
}

// The capsule is the union of a side cylinder and two end spheres; the ray enters the union
// where it first enters one of them.
bool RayCapsule(Vector3 origin, Vector3 direction, Vector3 a, Vector3 b, float radius,
                float maxDistance, float& distance, Vector3& normal) {
    if (glm::distance(origin, NearestOnSegment(a, b, origin)) <= radius) {
        return false;
    }
    float best = INFINITY;
    Vector3 axisPoint{0.f};
    Vector3 along = b - a;
    float lengthSquared = glm::dot(along, along);
    if (lengthSquared > 0.f) {
        // The infinite cylinder, in the plane across the axis.
        Vector3 axis = along / std::sqrt(lengthSquared);
        Vector3 offset = origin - a;
        Vector3 dirAcross = direction - axis * glm::dot(direction, axis);
        Vector3 offAcross = offset - axis * glm::dot(offset, axis);
        float qa = glm::dot(dirAcross, dirAcross);
        float qb = glm::dot(dirAcross, offAcross);
        float qc = glm::dot(offAcross, offAcross) - radius * radius;
        float discriminant = qb * qb - qa * qc;
        // A ray parallel to the axis has qa near zero and can enter only through an end sphere.
        if (qa > 1e-12f && discriminant >= 0.f) {
            float t = (-qb - std::sqrt(discriminant)) / qa;
            float alongAxis = glm::dot(offset + direction * t, axis);
            // Crossings beyond either end are left to the spheres. The sign test must accompany
            // the squared one, which would accept negative values.
            if (t >= 0.f && alongAxis >= 0.f && alongAxis * alongAxis <= lengthSquared) {
                best = t;
                axisPoint = a + axis * alongAxis;
            }
        }
    }
    for (Vector3 end : {a, b}) {
        float t = 0.f;
        if (SphereEntry(origin, direction, end, radius, t) && t < best) {
            best = t;
            axisPoint = end;
        }
    }
    if (!(best <= maxDistance)) {
        return false;
    }
    distance = best;
    // Points away from the axis point or end centre that belongs to the nearest entry.
    normal = glm::normalize(origin + direction * best - axisPoint);
    return true;
}

}  // namespace engine::detail
