#include "engine/render/gl/GlMeshCache.h"

#include <iterator>

#include "engine/render/Mesh.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/Renderer.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace engine {
namespace {

// A renderer not drawn in this many passes gives its buffers back.
constexpr uint64_t kIdlePasses = 600;

uint64_t NextMeshBuffersSerial() {
    static uint64_t next = 1;
    return next++;
}

template <class T>
void UploadArray(GLenum target, GLuint buffer, std::span<const T> data, GLenum usage) {
    glBindBuffer(target, buffer);
    glBufferData(target, static_cast<GLsizeiptr>(data.size_bytes()), data.data(), usage);
}

}  // namespace

struct GlMeshCache::MeshBuffers {
    uint64_t serial = NextMeshBuffersSerial();  // a new one whenever the mesh changed
    uint64_t version = 0;
    GlName uv;
    GlName indices;
    std::vector<GlSubMesh> subMeshes;
};

GlMeshCache::GlMeshCache(uint64_t backendId, std::weak_ptr<const void> context)
    : backendId_(backendId), context_(std::move(context)) {}

GlMeshCache::MeshBuffers& GlMeshCache::BuffersOf(const MeshDraw& draw) {
    const Mesh& mesh = *draw.mesh;
    auto* buffers = static_cast<MeshBuffers*>(mesh.Native().Get(backendId_));
    if (buffers && buffers->version == mesh.Version()) {
        return *buffers;
    }
    auto made = std::make_shared<MeshBuffers>();
    buffers = made.get();
    mesh.Native().Set(backendId_, std::move(made));
    buffers->version = mesh.Version();
    if (!mesh.Uv().empty()) {
        buffers->uv = GlName(GlKind::Buffer, context_);
        UploadArray(GL_ARRAY_BUFFER, buffers->uv.Get(), mesh.Uv(), GL_STATIC_DRAW);
    }
    std::vector<uint32_t> indices;
    for (int i = 0; i < mesh.SubMeshCount(); ++i) {
        std::span<const uint32_t> triangles = mesh.GetTriangles(i);
        buffers->subMeshes.push_back(
            {indices.size() * sizeof(uint32_t), static_cast<GLsizei>(triangles.size())});
        indices.insert(indices.end(), triangles.begin(), triangles.end());
    }
    buffers->indices = GlName(GlKind::Buffer, context_);
    UploadArray(GL_ELEMENT_ARRAY_BUFFER, buffers->indices.Get(), std::span<const uint32_t>(indices),
                GL_STATIC_DRAW);
    return *buffers;
}

GlGeometry GlMeshCache::Prepare(const MeshDraw& draw) {
    MeshBuffers& mesh = BuffersOf(draw);
    // Only a skinned mesh's vertices change without the mesh changing.
    const auto* skinned = dynamic_cast<const SkinnedMeshRenderer*>(draw.renderer);
    const uint64_t morphPasses = skinned ? skinned->MorphPassCount() : 0;

    RendererBuffers& own = renderers_[draw.renderer->InstanceId()];
    own.lastPass = passes_;
    if (!own.positions || own.meshSerial != mesh.serial || own.morphPasses != morphPasses) {
        if (!own.positions) {
            own.positions = GlName(GlKind::Buffer, context_);
        }
        UploadArray(GL_ARRAY_BUFFER, own.positions.Get(), draw.positions, GL_DYNAMIC_DRAW);
        if (draw.normals.empty()) {
            own.normals = GlName();
        } else {
            if (!own.normals) {
                own.normals = GlName(GlKind::Buffer, context_);
            }
            UploadArray(GL_ARRAY_BUFFER, own.normals.Get(), draw.normals, GL_DYNAMIC_DRAW);
        }
        own.meshSerial = mesh.serial;
        own.morphPasses = morphPasses;
        ++vertexUploads_;
    }
    return {own.positions.Get(), own.normals.Get(), mesh.uv.Get(), mesh.indices.Get(),
            mesh.subMeshes};
}

void GlMeshCache::EndPass() {
    ++passes_;
    if (passes_ % kIdlePasses != 0) {
        return;
    }
    std::erase_if(renderers_, [this](const auto& entry) {
        return passes_ - entry.second.lastPass > kIdlePasses;
    });
}

}  // namespace engine
