#pragma once
// The triangles the navigation mesh is built from, in world space, each marked walkable or
// blocking.

#include <cstdint>
#include <vector>

#include "engine/math/Vector.h"

namespace engine {

class World;

struct NavMeshGeometry {
    std::vector<float> vertices;    // x, y, z per vertex
    std::vector<int> triangles;     // three vertex indices per triangle
    std::vector<uint8_t> walkable;  // one flag per triangle
    Vector3 min{0.f};
    Vector3 max{0.f};

    bool Empty() const { return triangles.empty(); }
    // Every active NavMeshStatic of the world.
    static NavMeshGeometry Collect(const World& world);
};

}  // namespace engine
