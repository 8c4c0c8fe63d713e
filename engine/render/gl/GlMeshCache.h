#pragma once
// The GPU side of the meshes cameras draw. A mesh's uv and triangles live in its
// NativeResource slot and follow Mesh::Version(); each renderer has its own vertex positions
// and normals (a skinned mesh's morph is the renderer's), uploaded only when the mesh or the
// morph changed since the last upload. Buffers of renderers that stopped drawing are freed
// after a while.

#include <cstdint>
#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/render/gl/GlName.h"

namespace engine {

struct MeshDraw;

struct GlSubMesh {
    uintptr_t offset = 0;  // bytes into the index buffer
    GLsizei count = 0;     // indices
};

struct GlGeometry {
    GLuint positions = 0;
    GLuint normals = 0;  // 0: the mesh has none
    GLuint uv = 0;       // 0: the mesh has none
    GLuint indices = 0;  // 32-bit
    std::span<const GlSubMesh> subMeshes;
};

class GlMeshCache {
public:
    GlMeshCache(uint64_t backendId, std::weak_ptr<const void> context);

    // Uploads what changed since this renderer's last draw. The result is valid until the
    // next call.
    GlGeometry Prepare(const MeshDraw& draw);
    // Vertex uploads so far: one per renderer whose positions (and normals) went to the GPU.
    uint64_t VertexUploadCount() const { return vertexUploads_; }
    // Ends one camera pass: now and then frees the buffers of renderers that were not drawn
    // for a long time.
    void EndPass();

private:
    struct MeshBuffers;  // in a mesh's NativeResource slot
    struct RendererBuffers {
        uint64_t meshSerial = 0;  // of the MeshBuffers the vertices were uploaded for
        uint64_t morphPasses = 0;
        uint64_t lastPass = 0;
        GlName positions;
        GlName normals;
    };
    MeshBuffers& BuffersOf(const MeshDraw& draw);

    uint64_t backendId_;
    std::weak_ptr<const void> context_;
    std::unordered_map<uint32_t, RendererBuffers> renderers_;  // by renderer instance id
    uint64_t passes_ = 0;
    uint64_t vertexUploads_ = 0;
};

}  // namespace engine
