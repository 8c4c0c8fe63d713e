#pragma once
// A triangle-mesh collider for static ground and walls: the triangles of a mesh (all its
// sub-meshes), copied when the mesh is set, in the object's local space. Ray casts hit a
// triangle from either side. On the object of a Rigidbody it takes no part in the body (a
// body needs convex shapes: box, sphere, capsule); that is logged as an error.

#include <memory>
#include <vector>

#include "engine/physics/Collider.h"

namespace engine {

class Mesh;

class MeshCollider : public Collider {
public:
    const std::shared_ptr<const Mesh>& SharedMesh() const { return mesh_; }
    void SetSharedMesh(std::shared_ptr<const Mesh> mesh);

    engine::Bounds Bounds() const override;
    bool Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) override;
    ColliderShape Shape() const override;

private:
    std::shared_ptr<const Mesh> mesh_;
    std::vector<Vector3> vertices_;
    std::vector<uint32_t> triangles_;
};

}  // namespace engine
