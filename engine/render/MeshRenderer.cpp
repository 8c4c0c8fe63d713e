/*
 * Describes the mesh of the object's MeshFilter in a MeshDraw and hands it to the backend.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/Engine.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/RenderBackend.h"

namespace engine {

void MeshRenderer::Submit(RenderBackend& backend) {
    const MeshFilter* filter = GetComponent<MeshFilter>();
    const Mesh* mesh = filter ? filter->SharedMesh().get() : nullptr;
    if (!mesh) {
        return;
    }
    MeshDraw draw;
    draw.renderer = this;
    draw.mesh = mesh;
    // Positions and normals are views of the mesh's own arrays, not copies; the normals are empty
    // when the mesh has none.
    draw.positions = mesh->Vertices();
    draw.normals = mesh->Normals();
    draw.materials = SharedMaterials();
    draw.localToWorld = GetTransform().LocalToWorldMatrix();
    backend.DrawMesh(draw);
}

}  // namespace engine
