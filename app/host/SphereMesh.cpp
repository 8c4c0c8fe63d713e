/*
 * Builds the sphere as a grid of rings by segments: first the positions, normals and uv row by
 * row, then two triangles for each grid cell. Both halves depend on rows of segments + 1 vertices.
 * The defaults, 24 by 32, give 25 * 33 = 825 vertices and 1536 triangles.
 */
#include "app/host/SphereMesh.h"

#include <cmath>
#include <numbers>
#include <stdexcept>
#include <vector>

#include "engine/render/Mesh.h"

namespace app {

std::shared_ptr<engine::Mesh> MakeSphereMesh(std::string name, float radius, int rings,
                                             int segments) {
    if (rings < 2 || segments < 3) {
        throw std::invalid_argument("MakeSphereMesh '" + name + "': " + std::to_string(rings) +
                                    " rings and " + std::to_string(segments) +
                                    " segments are too few (2 and 3 at least)");
    }
    std::vector<engine::Vector3> vertices;
    std::vector<engine::Vector3> normals;
    std::vector<engine::Vector2> uv;
    for (int ring = 0; ring <= rings; ++ring) {
        const float polar = std::numbers::pi_v<float> * static_cast<float>(ring) / rings;
        // The last vertex of a row lies where the first does but has u = 1 instead of 0; sharing
        // one would squeeze the whole texture backwards into the last column.
        for (int segment = 0; segment <= segments; ++segment) {
            const float around = 2.f * std::numbers::pi_v<float> * static_cast<float>(segment) /
                                 static_cast<float>(segments);
            // This has length 1, so it serves as the normal and, scaled by the radius, as the
            // position.
            const engine::Vector3 normal(std::sin(polar) * std::cos(around), std::cos(polar),
                                         std::sin(polar) * std::sin(around));
            vertices.push_back(normal * radius);
            normals.push_back(normal);
            uv.emplace_back(static_cast<float>(segment) / static_cast<float>(segments),
                            1.f - static_cast<float>(ring) / static_cast<float>(rings));
        }
    }
    std::vector<uint32_t> triangles;
    const auto row = static_cast<uint32_t>(segments + 1);
    for (uint32_t ring = 0; ring < static_cast<uint32_t>(rings); ++ring) {
        for (uint32_t segment = 0; segment < static_cast<uint32_t>(segments); ++segment) {
            const uint32_t a = ring * row + segment;
            const uint32_t b = a + row;
            // With 32 segments, ring 1 and segment 0 give a = 33 and b = 66, so (33, 34, 66) and
            // (34, 67, 66); both wind the same way.
            triangles.insert(triangles.end(), {a, a + 1, b, a + 1, b + 1, b});
        }
    }
    auto mesh = std::make_shared<engine::Mesh>(std::move(name));
    mesh->SetVertices(std::move(vertices));
    mesh->SetNormals(std::move(normals));
    mesh->SetUv(std::move(uv));
    mesh->SetTriangles(std::move(triangles));
    return mesh;
}

}  // namespace app
