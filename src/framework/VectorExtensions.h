#pragma once
// Component shuffles of 2D and 3D vectors; each returns a new vector.

#include "engine/math/Vector.h"

namespace Extensions {

// (x, z) when zToY, else (x, y).
constexpr engine::Vector2 ToVector2(engine::Vector3 vec, bool zToY = true) {
    return {vec.x, zToY ? vec.z : vec.y};
}
constexpr engine::Vector3 ToVector3(engine::Vector2 vec, float z = 0.f) {
    return {vec.x, vec.y, z};
}
// The 2D vector's y becomes z: (x, y, vec.y).
constexpr engine::Vector3 ToVector3Z(engine::Vector2 vec, float y = 0.f) {
    return {vec.x, y, vec.y};
}
constexpr engine::Vector3 SwapXZ(engine::Vector3 vec) {
    return {vec.z, vec.y, vec.x};
}
constexpr engine::Vector3 SwapXY(engine::Vector3 vec) {
    return {vec.y, vec.x, vec.z};
}
constexpr engine::Vector3 SwapYZ(engine::Vector3 vec) {
    return {vec.x, vec.z, vec.y};
}
constexpr engine::Vector3 ChangeX(engine::Vector3 vec, float x = 0.f) {
    return {x, vec.y, vec.z};
}
constexpr engine::Vector3 ChangeY(engine::Vector3 vec, float y = 0.f) {
    return {vec.x, y, vec.z};
}
constexpr engine::Vector3 ChangeZ(engine::Vector3 vec, float z = 0.f) {
    return {vec.x, vec.y, z};
}

}  // namespace Extensions
