#pragma once
// An axis-aligned box: a centre and half its size on each axis.

#include "engine/math/Ray.h"
#include "engine/math/Vector.h"

namespace engine {

struct Bounds {
    Vector3 center{0.f};
    Vector3 extents{0.f};  // half the size

    Bounds() = default;
    Bounds(Vector3 boxCenter, Vector3 size) : center(boxCenter), extents(size * 0.5f) {}

    Vector3 Size() const { return extents * 2.f; }
    Vector3 Min() const { return center - extents; }
    Vector3 Max() const { return center + extents; }
    // Faces count as inside.
    bool Contains(Vector3 point) const;
    // Grows the box to hold point.
    void Encapsulate(Vector3 point);

    // Where the ray enters the box, within maxDistance along it: distance (0 when the origin
    // is inside) and the outward normal of the face it crosses (zero when inside).
    bool IntersectRay(const Ray& ray, float maxDistance, float& distance, Vector3& normal) const;

    bool operator==(const Bounds&) const = default;
};

}  // namespace engine
