#pragma once
// Holds the mesh that the MeshRenderer of the same object draws.

#include <memory>

#include "engine/core/Component.h"

namespace engine {

class Mesh;

class MeshFilter : public Component {
public:
    const std::shared_ptr<Mesh>& SharedMesh() const { return mesh_; }
    void SetSharedMesh(std::shared_ptr<Mesh> mesh) { mesh_ = std::move(mesh); }

private:
    std::shared_ptr<Mesh> mesh_;
};

}  // namespace engine
