/*
 * Wraps the mesh look-ups so that a missing mesh or shape name becomes an exception with the
 * object's name in it. The other look-ups all go through Of, so none of them meets a null mesh.
 */
#include "src/sculpting/FaceMesh.h"

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/render/Mesh.h"
#include "engine/render/SkinnedMeshRenderer.h"

const engine::Mesh& FaceMesh::Of(const engine::SkinnedMeshRenderer& renderer) {
    // Only a raw pointer is taken, so the returned reference is good only while something else
    // owns the mesh.
    const engine::Mesh* mesh = renderer.SharedMesh().get();
    if (!mesh) {
        throw std::invalid_argument("The skinned mesh renderer of \"" +
                                    renderer.GetGameObject().Name() + "\" has no mesh");
    }
    return *mesh;
}

int FaceMesh::IndexOf(const engine::SkinnedMeshRenderer& renderer, std::string_view name) {
    const int index = Of(renderer).GetBlendShapeIndex(name);
    if (index < 0) {
        throw std::out_of_range("The mesh of \"" + renderer.GetGameObject().Name() +
                                "\" has no blend shape \"" + std::string(name) + "\"");
    }
    return index;
}

int FaceMesh::BlendShapeCount(const engine::SkinnedMeshRenderer& renderer) {
    return Of(renderer).BlendShapeCount();
}

const std::string& FaceMesh::NameAt(const engine::SkinnedMeshRenderer& renderer, int index) {
    return Of(renderer).GetBlendShapeName(index);
}
