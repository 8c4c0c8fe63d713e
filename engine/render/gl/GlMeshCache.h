#pragma once
// The GPU side of the meshes cameras draw. A mesh's uv and triangles live in its
// NativeResource slot and follow Mesh::Version(); each renderer has its own vertex positions
// and normals (a skinned mesh's morph is the renderer's) and its own vertex array over them
// and its mesh's buffers. A renderer's vertices go to the GPU whole when its mesh changed, and
// after a morph only the spans of vertices moved by the shapes whose weights changed, updated
// in place.
// Buffers of renderers that stopped drawing are freed after a while.

#include <cstdint>
#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/render/gl/GlName.h"

namespace engine {

class GlState;
struct MeshDraw;

struct GlSubMesh {
    uintptr_t offset = 0;  // bytes into the index buffer
    GLsizei count = 0;     // indices
};

struct GlGeometry {
    // Attributes 0 position, 1 normal, 2 uv, each from a buffer of its own (zeros where the
    // mesh has none); 32-bit indices.
    GLuint vertexArray = 0;
    bool hasNormals = false;
    std::span<const GlSubMesh> subMeshes;
};

class GlMeshCache {
public:
    GlMeshCache(uint64_t backendId, const std::shared_ptr<GlState>& state);

    // Uploads what changed since this renderer's last draw. The result is valid until the
    // next call.
    GlGeometry Prepare(const MeshDraw& draw);
    // A buffer of zeros for at least this many vertices, that stands in for normals or uv a
    // mesh does not have. Every vertex array then has the same three attributes, each in a
    // buffer: a driver that compiles its vertex stage for each layout (llvmpipe) compiles it
    // once, not once per layout. Grows in place, so the arrays that read it stay valid.
    GLuint Zeros(size_t vertexCount);
    // Vertex uploads so far: one per renderer whose positions (and normals) went to the GPU.
    uint64_t VertexUploadCount() const { return vertexUploads_; }
    // Ends one camera pass: now and then frees the buffers of renderers that were not drawn
    // for a long time.
    void EndPass();

private:
    struct Span {  // of vertices: first .. end - 1
        size_t first = 0;
        size_t end = 0;
    };
    struct MeshBuffers;  // in a mesh's NativeResource slot
    struct RendererBuffers {
        uint64_t meshSerial = 0;  // of the MeshBuffers the vertices were uploaded for
        uint64_t morphPasses = 0;
        uint64_t lastPass = 0;
        size_t vertexCount = 0;
        std::vector<float> weights;  // as uploaded
        GlName positions;
        GlName normals;
        GlName vertexArray;
    };
    MeshBuffers& BuffersOf(const MeshDraw& draw);
    void UploadWhole(RendererBuffers& own, const MeshBuffers& mesh, const MeshDraw& draw);
    void UploadMoved(RendererBuffers& own, const MeshBuffers& mesh, const MeshDraw& draw,
                     std::span<const float> weights);
    void UploadSpan(const RendererBuffers& own, const MeshDraw& draw, Span span);

    uint64_t backendId_;
    GlState& state_;
    std::vector<Span> spans_;  // of one upload, kept
    std::weak_ptr<GlState> context_;
    std::unordered_map<uint32_t, RendererBuffers> renderers_;  // by renderer instance id
    GlName zeros_;
    size_t zeroVertices_ = 0;
    uint64_t passes_ = 0;
    uint64_t vertexUploads_ = 0;
};

}  // namespace engine
