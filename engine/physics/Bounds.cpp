/*
 * Tests and grows axis-aligned boxes stored as a centre and half extents. The methods work on the
 * min and max corners derived from these; Encapsulate converts its result back, while the other
 * two only read.
 */
#include "engine/physics/Bounds.h"

#include <algorithm>
#include <cmath>

namespace engine {

bool Bounds::Contains(Vector3 point) const {
    Vector3 min = Min();
    Vector3 max = Max();
    return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y &&
           point.z >= min.z && point.z <= max.z;
}

void Bounds::Encapsulate(Vector3 point) {
    // On one axis, a box from 0 to 2 given a point at 6 gets centre 3 and extent 3. A default box
    // already holds the origin, so growing one keeps the origin inside.
    Vector3 min = glm::min(Min(), point);
    Vector3 max = glm::max(Max(), point);
    center = (min + max) * 0.5f;
    extents = (max - min) * 0.5f;
}

// The slab test: the ray is inside the box where it is inside all three slabs at once.
bool Bounds::IntersectRay(const Ray& ray, float maxDistance, float& distance,
                          Vector3& normal) const {
    Vector3 min = Min();
    Vector3 max = Max();
    float enter = 0.f;
    float exit = maxDistance;
    int enterAxis = -1;
    float enterSign = 0.f;
    for (int axis = 0; axis < 3; ++axis) {
        float origin = ray.origin[axis];
        float direction = ray.direction[axis];
        // The ray runs parallel to this slab, and dividing by zero would give infinities or NaN,
        // so the origin alone decides.
        if (direction == 0.f) {
            if (origin < min[axis] || origin > max[axis]) {
                return false;
            }
            continue;
        }
        float near = (min[axis] - origin) / direction;
        float far = (max[axis] - origin) / direction;
        float sign = -1.f;  // entering through the min face
        if (near > far) {
            std::swap(near, far);
            sign = 1.f;
        }
        // Strictly greater than the starting 0, so an origin inside the box leaves enterAxis at
        // -1, which gives distance 0 and no normal.
        if (near > enter) {
            enter = near;
            enterAxis = axis;
            enterSign = sign;
        }
        exit = std::min(exit, far);
        if (enter > exit) {
            return false;
        }
    }
    distance = enter;
    normal = Vector3(0.f);
    if (enterAxis >= 0) {
        normal[enterAxis] = enterSign;
    }
    return true;
}

}  // namespace engine
