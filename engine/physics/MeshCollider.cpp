/*
 * Holds a flat copy of a mesh's vertices and triangle indices, and answers bounds and ray queries
 * from that copy. SetSharedMesh fills both arrays and then reports the new shape; Shape, Bounds
 * and Raycast read them. The copy stays in local space and each query applies the current
 * transform, so moving the object needs no new copy.
 */
#include "engine/physics/MeshCollider.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/render/Mesh.h"

namespace engine {

void MeshCollider::SetSharedMesh(std::shared_ptr<const Mesh> mesh) {
    mesh_ = std::move(mesh);
    // Clearing comes first so that a null mesh leaves an empty collider.
    vertices_.clear();
    triangles_.clear();
    if (mesh_) {
        vertices_.assign(mesh_->Vertices().begin(), mesh_->Vertices().end());
        for (int subMesh = 0; subMesh < mesh_->SubMeshCount(); ++subMesh) {
            std::span<const uint32_t> triangles = mesh_->GetTriangles(subMesh);
            // Indices are appended unchanged because the sub-meshes share one vertex array.
            triangles_.insert(triangles_.end(), triangles.begin(), triangles.end());
        }
    }
    ShapeChanged();
}

ColliderShape MeshCollider::Shape() const {
    ColliderShape shape;
    shape.kind = ColliderShape::Kind::Mesh;
    shape.vertices = vertices_;
    shape.triangles = triangles_;
    return shape;
}

engine::Bounds MeshCollider::Bounds() const {
    const Transform& transform = GetTransform();
    if (vertices_.empty()) {
        return {transform.Position(), Vector3(0.f)};
    }
    // Starts from a real vertex, not the object's position, which may lie outside the mesh and
    // would enlarge the box.
    engine::Bounds bounds(transform.TransformPoint(vertices_.front()), Vector3(0.f));
    for (Vector3 vertex : vertices_) {
        bounds.Encapsulate(transform.TransformPoint(vertex));
    }
    return bounds;
}

// Each triangle in world space (Moeller-Trumbore), the nearest crossing wins.
bool MeshCollider::Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) {
    const glm::mat4 toWorld = GetTransform().LocalToWorldMatrix();
    float nearest = maxDistance;
    Vector3 normal(0.f);
    bool found = false;
    // One or two indices left over at the end are ignored: 7 indices make two triangles.
    for (size_t i = 0; i + 2 < triangles_.size(); i += 3) {
        const Vector3 a = Vector3(toWorld * glm::vec4(vertices_[triangles_[i]], 1.f));
        const Vector3 b = Vector3(toWorld * glm::vec4(vertices_[triangles_[i + 1]], 1.f));
        const Vector3 c = Vector3(toWorld * glm::vec4(vertices_[triangles_[i + 2]], 1.f));
        const Vector3 ab = b - a;
        const Vector3 ac = c - a;
        const Vector3 p = glm::cross(ray.direction, ac);
        const float determinant = glm::dot(ab, p);
        if (std::fabs(determinant) < 1e-12f) {
            continue;  // parallel to the triangle, or a degenerate one
        }
        const Vector3 offset = ray.origin - a;
        const float u = glm::dot(offset, p) / determinant;
        const Vector3 q = glm::cross(offset, ab);
        const float v = glm::dot(ray.direction, q) / determinant;
        const float t = glm::dot(ac, q) / determinant;
        // Here u and v place the crossing within the triangle and t is its distance along the ray.
        // Since nearest starts at maxDistance and shrinks with each hit, this one test covers both
        // the range and the nearest choice.
        if (u < 0.f || v < 0.f || u + v > 1.f || t < 0.f || t > nearest) {
            continue;
        }
        nearest = t;
        normal = glm::normalize(glm::cross(ab, ac));
        found = true;
    }
    if (!found) {
        return false;
    }
    hit.collider = this;
    hit.distance = nearest;
    hit.point = ray.GetPoint(nearest);
    hit.normal = glm::dot(normal, ray.direction) > 0.f ? -normal : normal;  // facing the ray
    return true;
}

}  // namespace engine
