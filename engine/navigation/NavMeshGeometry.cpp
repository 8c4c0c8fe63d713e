/*
 * Gathers the scene's navigation sources into one world-space triangle list for the mesh builder.
 * Collect visits the NavMeshStatic components and sends each object's box or mesh through a
 * GeometryWriter, which appends to the shared arrays and grows the bounds. Indices refer to the
 * combined vertex list, so each shape's own indices are shifted as it is added.
 */
#include "engine/navigation/NavMeshGeometry.h"

#include <array>

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/navigation/NavMeshStatic.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"

namespace engine {
namespace {

class GeometryWriter {
public:
    explicit GeometryWriter(NavMeshGeometry& geometry) : geometry_(geometry) {}

    int AddVertex(Vector3 v) {
        // The first vertex seeds the bounds; starting from their zero defaults would stretch them
        // to the origin.
        if (geometry_.vertices.empty()) {
            geometry_.min = geometry_.max = v;
        }
        geometry_.min = glm::min(geometry_.min, v);
        geometry_.max = glm::max(geometry_.max, v);
        geometry_.vertices.insert(geometry_.vertices.end(), {v.x, v.y, v.z});
        return static_cast<int>(geometry_.vertices.size() / 3 - 1);
    }
    void AddTriangle(int a, int b, int c, bool walkable) {
        geometry_.triangles.insert(geometry_.triangles.end(), {a, b, c});
        // One flag per triangle, pushed together with its indices, keeps the two arrays in step.
        geometry_.walkable.push_back(walkable ? 1 : 0);
    }
    Vector3 VertexAt(int index) const {
        const float* v = &geometry_.vertices[static_cast<size_t>(index) * 3];
        return {v[0], v[1], v[2]};
    }

private:
    NavMeshGeometry& geometry_;
};

// Two triangles per face, wound so that Recast's normal points out of the box (whatever the
// transform's handedness), so only the faces that look up can be walkable.
void AddBox(GeometryWriter& out, const BoxCollider& box, bool walkable) {
    const glm::mat4 toWorld = box.GetTransform().LocalToWorldMatrix();
    const Vector3 half = box.Size() * 0.5f;
    std::array<int, 8> corner{};
    // The bits of i choose the side on x, y and z: corner 5 (binary 101) is +x, -y, +z.
    for (int i = 0; i < 8; ++i) {
        const Vector3 local =
            box.Center() + Vector3((i & 1) ? half.x : -half.x, (i & 2) ? half.y : -half.y,
                                   (i & 4) ? half.z : -half.z);
        corner[i] = out.AddVertex(Vector3(toWorld * glm::vec4(local, 1.f)));
    }
    const Vector3 centre = Vector3(toWorld * glm::vec4(box.Center(), 1.f));
    // Faces in the order -x, +x, -y, +y, -z, +z. Each row goes round the face's edge, so its first
    // and third corners are diagonal.
    static constexpr int faces[6][4] = {{0, 2, 6, 4}, {1, 5, 7, 3}, {0, 4, 5, 1},
                                        {2, 3, 7, 6}, {0, 1, 3, 2}, {4, 6, 7, 5}};
    for (const auto& face : faces) {
        int a = corner[face[0]], b = corner[face[1]], c = corner[face[2]], d = corner[face[3]];
        const Vector3 pa = out.VertexAt(a), pb = out.VertexAt(b), pc = out.VertexAt(c);
        const Vector3 outward = (pa + pc) * 0.5f - centre;
        // The midpoint of the diagonal is the face's centre, so outward points away from the box.
        // A normal against it, as under a mirroring scale, is turned by swapping b and d, which
        // reverses the winding and keeps the diagonal a to c that both triangles share.
        if (glm::dot(glm::cross(pb - pa, pc - pa), outward) < 0.f) {
            std::swap(b, d);
        }
        out.AddTriangle(a, b, c, walkable);
        out.AddTriangle(a, c, d, walkable);
    }
}

void AddMesh(GeometryWriter& out, const Mesh& mesh, const Transform& transform, bool walkable) {
    const glm::mat4 toWorld = transform.LocalToWorldMatrix();
    int first = -1;
    for (Vector3 v : mesh.Vertices()) {
        const int index = out.AddVertex(Vector3(toWorld * glm::vec4(v, 1.f)));
        // Keeps the index of this mesh's first vertex. After a box with 8 vertices it is 8, and
        // the mesh's own index 2 becomes 10.
        first = first < 0 ? index : first;
    }
    for (int sub = 0; sub < mesh.SubMeshCount(); ++sub) {
        const auto triangles = mesh.GetTriangles(sub);
        // The bound skips an incomplete triple at the end of the list.
        for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
            out.AddTriangle(first + static_cast<int>(triangles[i]),
                            first + static_cast<int>(triangles[i + 1]),
                            first + static_cast<int>(triangles[i + 2]), walkable);
        }
    }
}

}  // namespace

NavMeshGeometry NavMeshGeometry::Collect(const World& world) {
    NavMeshGeometry geometry;
    GeometryWriter out(geometry);
    for (const NavMeshStatic* source : world.FindObjectsOfType<NavMeshStatic>()) {
        const GameObject& object = source->GetGameObject();
        // A box collider takes precedence over the mesh, giving 12 triangles however detailed the
        // visible shape is. An object with neither adds nothing.
        if (const BoxCollider* box = object.GetComponent<BoxCollider>()) {
            AddBox(out, *box, source->Walkable());
        } else if (const MeshFilter* filter = object.GetComponent<MeshFilter>();
                   filter && filter->SharedMesh()) {
            AddMesh(out, *filter->SharedMesh(), source->GetTransform(), source->Walkable());
        }
    }
    return geometry;
}

}  // namespace engine
