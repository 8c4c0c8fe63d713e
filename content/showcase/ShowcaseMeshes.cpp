/*
 * Builds box meshes in code and attaches meshes and materials to objects. MakeBoxMesh goes face by
 * face, adding four corners and two triangles for each, then moves the finished arrays into the
 * mesh. Meshes and materials are held by shared pointers, so one can serve several objects.
 */
#include "content/showcase/ShowcaseMeshes.h"

#include <array>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

std::shared_ptr<engine::Mesh> MakeBoxMesh(engine::Vector3 size, engine::Vector3 center) {
    using engine::Vector3;
    const Vector3 h = size * 0.5f;
    // Each face: its normal and two axes spanning it, counter-clockwise seen from outside.
    struct Face {
        Vector3 normal, u, v;
    };
    const std::array<Face, 6> faces{{{{1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
                                     {{-1, 0, 0}, {0, 1, 0}, {0, 0, 1}},
                                     {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}},
                                     {{0, -1, 0}, {0, 0, 1}, {1, 0, 0}},
                                     {{0, 0, 1}, {0, 1, 0}, {1, 0, 0}},
                                     {{0, 0, -1}, {1, 0, 0}, {0, 1, 0}}}};
    // Corners are not shared between faces: a box has 24 vertices and 36 indices, so each face
    // keeps its own flat normal and its own texture square.
    std::vector<Vector3> vertices;
    std::vector<Vector3> normals;
    std::vector<engine::Vector2> uv;
    std::vector<uint32_t> triangles;
    for (const Face& face : faces) {
        const auto base = static_cast<uint32_t>(vertices.size());
        for (const auto& [a, b] : std::array<std::pair<float, float>, 4>{
                 {{-1.f, -1.f}, {1.f, -1.f}, {1.f, 1.f}, {-1.f, 1.f}}}) {
            // The sum in brackets is plus or minus 1 on every axis and is scaled by the half size.
            // For a size of 2, 4, 6, the first corner of the +x face is 1, -2, -3 from the centre.
            vertices.push_back(center + (face.normal + face.u * a + face.v * b) * h);
            normals.push_back(face.normal);
            // Maps -1 to 0 and 1 to 1, so a texture covers each face once, whatever the box's
            // size.
            uv.push_back({(a + 1.f) * 0.5f, (b + 1.f) * 0.5f});
        }
        // The corners run counter-clockwise, and this index order reverses them, so triangles wind
        // clockwise seen from outside. The second face starts at base 4 and gives 4, 6, 5 and 4,
        // 7, 6.
        for (uint32_t i : {0u, 2u, 1u, 0u, 3u, 2u}) {
            triangles.push_back(base + i);
        }
    }
    auto mesh = std::make_shared<engine::Mesh>("Box");
    mesh->SetVertices(std::move(vertices));
    mesh->SetNormals(std::move(normals));
    mesh->SetUv(std::move(uv));
    mesh->SetTriangles(std::move(triangles));
    return mesh;
}

std::shared_ptr<engine::Material> SolidMaterial(std::string name, engine::Color color) {
    auto material = std::make_shared<engine::Material>(std::move(name));
    material->SetColor("_Color", color);
    return material;
}

// The material may be empty, as for the scenery, whose patterns set it later.
void AddShape(engine::GameObject& object, std::shared_ptr<engine::Mesh> mesh,
              std::shared_ptr<engine::Material> material) {
    object.AddComponent<engine::MeshFilter>().SetSharedMesh(std::move(mesh));
    object.AddComponent<engine::MeshRenderer>().SetSharedMaterial(std::move(material));
}
