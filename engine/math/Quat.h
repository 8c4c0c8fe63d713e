#pragma once
// Rotation helpers. Left-handed, y up, +z forward, angles in degrees: a positive turn about +y
// takes +z to +x. Euler angles compose as z first, then x, then y (q = qy * qx * qz), and read
// back in [0, 360).

#include "engine/math/Vector.h"

namespace engine {

class Quat {
public:
    static Quaternion Identity() { return {1.f, 0.f, 0.f, 0.f}; }

    static Quaternion Euler(Vector3 degrees);
    // Each angle in [0, 360). At the poles (x = 90 or 270) the z turn is folded into y and z is 0.
    static Vector3 ToEuler(Quaternion q);
    static Quaternion AngleAxis(float degrees, Vector3 axis);
    // Maps +z to forward and +y as close to up as it can. A zero forward gives the identity;
    // a forward parallel to up gives the shortest turn from +z to forward.
    static Quaternion LookRotation(Vector3 forward, Vector3 up = {0.f, 1.f, 0.f});

    // Both take the shortest way and clamp t to 0..1.
    static Quaternion Slerp(Quaternion a, Quaternion b, float t);
    static Quaternion Lerp(Quaternion a, Quaternion b, float t);

    static float Angle(Quaternion a, Quaternion b);  // in [0, 180]
    // Turns from towards to by at most maxDegrees, never past it; a negative step stays put.
    static Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegrees);
    static Quaternion Inverse(Quaternion q) { return glm::inverse(q); }
    static Vector3 Rotate(Quaternion q, Vector3 v) { return q * v; }
};

}  // namespace engine
