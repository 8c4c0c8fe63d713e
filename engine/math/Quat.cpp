#include "engine/math/Quat.h"

#include <cmath>
#include <numbers>

#include <glm/gtc/quaternion.hpp>
#include <glm/mat3x3.hpp>

#include "engine/math/Mathf.h"

namespace engine {

namespace {

// Below this cosine of the x angle the y and z axes line up, and z is folded into y.
constexpr double poleCosine = 1e-5;

double Degrees(double radians) {
    return radians * (180.0 / std::numbers::pi);
}

float WrapDegrees(double degrees) {
    const double wrapped = std::fmod(degrees, 360.0);
    const float result = static_cast<float>(wrapped < 0.0 ? wrapped + 360.0 : wrapped);
    // Tiny negatives round up to 360 in float; -0 reads as 0 too.
    return result >= 360.f || result == 0.f ? 0.f : result;
}

Quaternion FromToRotation(Vector3 from, Vector3 to) {
    const float cosine = glm::dot(from, to);
    if (cosine < -1.f + 1e-6f) {
        // Opposite directions: any axis perpendicular to from will do.
        const Vector3 axis = std::fabs(from.x) < 0.9f ? glm::cross(from, Vec3::Right())
                                                      : glm::cross(from, Vec3::Up());
        return glm::angleAxis(std::numbers::pi_v<float>, glm::normalize(axis));
    }
    // Half-way quaternion: (1 + cos, from x to), normalised.
    return glm::normalize(Quaternion(1.f + cosine, glm::cross(from, to)));
}

}  // namespace

Quaternion Quat::Euler(Vector3 degrees) {
    const glm::dvec3 radians = glm::dvec3(degrees) * (std::numbers::pi / 180.0);
    const glm::dquat qx = glm::angleAxis(radians.x, glm::dvec3(1, 0, 0));
    const glm::dquat qy = glm::angleAxis(radians.y, glm::dvec3(0, 1, 0));
    const glm::dquat qz = glm::angleAxis(radians.z, glm::dvec3(0, 0, 1));
    return Quaternion(qy * qx * qz);
}

Vector3 Quat::ToEuler(Quaternion rotation) {
    const glm::dquat q(rotation);
    const double lengthSquared = glm::dot(q, q);
    if (lengthSquared == 0.0) {
        return Vec3::Zero();
    }
    // Entries of the rotation matrix R = Ry * Rx * Rz (row, column), scaled for a non-unit q.
    const double s = 2.0 / lengthSquared;
    const double m00 = 1.0 - s * (q.y * q.y + q.z * q.z);
    const double m10 = s * (q.x * q.y + q.w * q.z);
    const double m11 = 1.0 - s * (q.x * q.x + q.z * q.z);
    const double m02 = s * (q.x * q.z + q.w * q.y);
    const double m12 = s * (q.y * q.z - q.w * q.x);
    const double m20 = s * (q.x * q.z - q.w * q.y);
    const double m22 = 1.0 - s * (q.x * q.x + q.y * q.y);

    // m12 = -sin x; m10, m11 = cos x (sin z, cos z); m02, m22 = cos x (sin y, cos y).
    const double cosX = std::sqrt(m10 * m10 + m11 * m11);
    double x, y, z;
    if (cosX < poleCosine) {
        x = m12 < 0.0 ? 90.0 : -90.0;
        y = Degrees(std::atan2(-m20, m00));
        z = 0.0;
    } else {
        x = Degrees(std::atan2(-m12, cosX));
        y = Degrees(std::atan2(m02, m22));
        z = Degrees(std::atan2(m10, m11));
    }
    return {WrapDegrees(x), WrapDegrees(y), WrapDegrees(z)};
}

Quaternion Quat::AngleAxis(float degrees, Vector3 axis) {
    const Vector3 unitAxis = Vec3::Normalized(axis);
    if (unitAxis == Vec3::Zero()) {
        return Identity();
    }
    return glm::angleAxis(degrees * Mathf::Deg2Rad, unitAxis);
}

Quaternion Quat::LookRotation(Vector3 forward, Vector3 up) {
    const Vector3 f = Vec3::Normalized(forward);
    if (f == Vec3::Zero()) {
        return Identity();
    }
    const Vector3 right = Vec3::Normalized(glm::cross(Vec3::Normalized(up), f));
    if (right == Vec3::Zero()) {
        return FromToRotation(Vec3::Forward(), f);
    }
    // Columns are where +x, +y and +z go.
    return glm::normalize(glm::quat_cast(glm::mat3(right, glm::cross(f, right), f)));
}

Quaternion Quat::Slerp(Quaternion a, Quaternion b, float t) {
    // Double precision keeps small angles accurate; glm::slerp takes the shorter arc.
    const glm::dquat result =
        glm::slerp(glm::dquat(a), glm::dquat(b), static_cast<double>(Mathf::Clamp01(t)));
    return glm::normalize(Quaternion(result));
}

Quaternion Quat::Lerp(Quaternion a, Quaternion b, float t) {
    const Quaternion shortWay = glm::dot(a, b) < 0.f ? -b : b;  // same rotation, nearer to a
    const float f = Mathf::Clamp01(t);
    return glm::normalize(a * (1.f - f) + shortWay * f);
}

float Quat::Angle(Quaternion a, Quaternion b) {
    // atan2 of the relative rotation stays accurate where acos of the dot would not.
    const glm::dquat relative = glm::conjugate(glm::dquat(a)) * glm::dquat(b);
    const double sine = glm::length(glm::dvec3(relative.x, relative.y, relative.z));
    return static_cast<float>(Degrees(2.0 * std::atan2(sine, std::fabs(relative.w))));
}

Quaternion Quat::RotateTowards(Quaternion from, Quaternion to, float maxDegrees) {
    const float angle = Angle(from, to);
    if (angle <= maxDegrees) {
        return to;
    }
    return Slerp(from, to, maxDegrees / angle);
}

}  // namespace engine
