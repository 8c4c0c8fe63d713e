/*
 * Builds a capsule as rings of vertices around the Y axis, turns them onto the wanted axis, moves
 * them to the centre and joins neighbouring rings with triangles. The cylinder needs no code of
 * its own: it is the band between the two equator rings.
 */
#include "content/ragdoll/CapsuleMesh.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <glm/gtx/quaternion.hpp>

namespace {
constexpr int kSegments = 12;  // around the axis
constexpr int kCapRings = 4;   // from the equator to a pole, per end
}  // namespace

// Rings from the bottom pole to the top one; the two equator rings are the cylinder's ends.
std::shared_ptr<engine::Mesh> MakeCapsuleMesh(float radius, float height, engine::Vector3 center,
                                              engine::Vector3 axis) {
    // The turn from Y to the axis; it is correct only for an axis of unit length.
    const engine::Quaternion turn = glm::rotation(engine::Vector3(0, 1, 0), axis);
    // The height includes both caps: radius 0.1 and height 0.5 leave 0.15 on either side of the
    // centre. A height below twice the radius gives 0, which makes a sphere.
    const float halfSegment = std::max(height * 0.5f - radius, 0.f);
    std::vector<engine::Vector3> vertices;
    std::vector<engine::Vector3> normals;
    const int rings = 2 * (kCapRings + 1);
    for (int ring = 0; ring < rings; ++ring) {
        const bool top = ring > kCapRings;
        const int step = top ? ring - (kCapRings + 1) : ring;
        // Goes from 0 to 0.5 in units of pi. In the bottom half it starts at the pole instead:
        // rings 0 to 4 run from -90 degrees to 0, rings 5 to 9 from 0 to 90.
        const float fromEquator = 0.5f * static_cast<float>(step) / static_cast<float>(kCapRings);
        const float polar = static_cast<float>(M_PI) * (top ? fromEquator : -0.5f + fromEquator);
        const float y = std::sin(polar);
        const float across = std::cos(polar);
        // One vertex more than there are segments: the last repeats the first one's position, so
        // the triangles close the ring without wrapping their indices.
        for (int segment = 0; segment <= kSegments; ++segment) {
            const float around = 2.f * static_cast<float>(M_PI) * static_cast<float>(segment) /
                                 static_cast<float>(kSegments);
            engine::Vector3 normal(across * std::cos(around), y, across * std::sin(around));
            const engine::Vector3 point =
                normal * radius + engine::Vector3(0.f, top ? halfSegment : -halfSegment, 0.f);
            vertices.push_back(center + turn * point);
            normals.push_back(turn * normal);
        }
    }
    std::vector<uint32_t> triangles;
    const uint32_t row = kSegments + 1;
    for (uint32_t ring = 0; ring + 1 < static_cast<uint32_t>(rings); ++ring) {
        for (uint32_t segment = 0; segment < kSegments; ++segment) {
            const uint32_t a = ring * row + segment;
            const uint32_t b = a + row;
            // This order makes the triangles face outwards; swapping two corners would turn them
            // inside out. At the poles, where a ring shrinks to a point, one of the two triangles
            // has no area.
            triangles.insert(triangles.end(), {a, b, a + 1, a + 1, b, b + 1});
        }
    }
    auto mesh = std::make_shared<engine::Mesh>("Capsule");
    mesh->SetVertices(std::move(vertices));
    mesh->SetNormals(std::move(normals));
    mesh->SetTriangles(std::move(triangles));
    return mesh;
}
