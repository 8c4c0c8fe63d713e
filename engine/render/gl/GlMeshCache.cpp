#include "engine/render/gl/GlMeshCache.h"

#include <algorithm>

#include "engine/render/Mesh.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/Renderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/gl/GlState.h"

namespace engine {
namespace {

// A renderer not drawn in this many passes gives its buffers back.
constexpr uint64_t kIdlePasses = 600;

enum Attribute : GLuint { kPosition = 0, kNormal = 1, kUv = 2 };

uint64_t NextMeshBuffersSerial() {
    static uint64_t next = 1;
    return next++;
}

void PointAttribute(GlState& state, Attribute attribute, GLuint buffer, GLint size) {
    state.BindArrayBuffer(buffer);
    glEnableVertexAttribArray(attribute);
    glVertexAttribPointer(attribute, size, GL_FLOAT, GL_FALSE, 0, nullptr);
    state.CountCalls(2);
}

}  // namespace

struct GlMeshCache::MeshBuffers {
    uint64_t serial = NextMeshBuffersSerial();  // a new one whenever the mesh changed
    uint64_t version = 0;
    GlName uv;
    GlName indices;
    std::vector<GlSubMesh> subMeshes;
    // The vertices some blend shape moves: firstMoved .. endMoved - 1.
    size_t firstMoved = 0;
    size_t endMoved = 0;
};

GlMeshCache::GlMeshCache(uint64_t backendId, const std::shared_ptr<GlState>& state)
    : backendId_(backendId), state_(*state), context_(state) {}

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
        state_.BindArrayBuffer(buffers->uv.Get());
        state_.BufferData(GL_ARRAY_BUFFER, mesh.Uv().size_bytes(), mesh.Uv().data(),
                          GL_STATIC_DRAW);
    }
    std::vector<uint32_t> indices;
    for (int i = 0; i < mesh.SubMeshCount(); ++i) {
        std::span<const uint32_t> triangles = mesh.GetTriangles(i);
        buffers->subMeshes.push_back(
            {indices.size() * sizeof(uint32_t), static_cast<GLsizei>(triangles.size())});
        indices.insert(indices.end(), triangles.begin(), triangles.end());
    }
    buffers->indices = GlName(GlKind::Buffer, context_);
    state_.BindElementBuffer(buffers->indices.Get());
    state_.BufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size() * sizeof(uint32_t), indices.data(),
                      GL_STATIC_DRAW);
    buffers->firstMoved = mesh.Vertices().size();
    for (const BlendShape& shape : mesh.BlendShapes()) {
        for (const BlendShapeRun& run : shape.Runs()) {
            buffers->firstMoved = std::min<size_t>(buffers->firstMoved, run.firstVertex);
            buffers->endMoved =
                std::max<size_t>(buffers->endMoved, run.firstVertex + run.vertexCount);
        }
    }
    return *buffers;
}

void GlMeshCache::UploadWhole(RendererBuffers& own, const MeshBuffers& mesh, const MeshDraw& draw) {
    if (!own.positions) {
        own.positions = GlName(GlKind::Buffer, context_);
        own.vertexArray = GlName(GlKind::VertexArray, context_);
    }
    state_.BindArrayBuffer(own.positions.Get());
    state_.BufferData(GL_ARRAY_BUFFER, draw.positions.size_bytes(), draw.positions.data(),
                      GL_DYNAMIC_DRAW);
    if (draw.normals.empty()) {
        own.normals = GlName();
    } else {
        if (!own.normals) {
            own.normals = GlName(GlKind::Buffer, context_);
        }
        state_.BindArrayBuffer(own.normals.Get());
        state_.BufferData(GL_ARRAY_BUFFER, draw.normals.size_bytes(), draw.normals.data(),
                          GL_DYNAMIC_DRAW);
    }
    own.vertexCount = draw.positions.size();

    // The vertex array is made again: the mesh's buffers may be new.
    state_.BindVertexArray(own.vertexArray.Get());
    PointAttribute(state_, kPosition, own.positions.Get(), 3);
    if (own.normals) {
        PointAttribute(state_, kNormal, own.normals.Get(), 3);
    } else {
        glDisableVertexAttribArray(kNormal);
        state_.CountCalls();
    }
    if (mesh.uv) {
        PointAttribute(state_, kUv, mesh.uv.Get(), 2);
    } else {
        glDisableVertexAttribArray(kUv);
        state_.CountCalls();
    }
    state_.SetVertexArrayIndices(mesh.indices.Get());
}

void GlMeshCache::UploadMoved(RendererBuffers& own, const MeshBuffers& mesh, const MeshDraw& draw) {
    const size_t end = std::min(mesh.endMoved, own.vertexCount);
    if (mesh.firstMoved >= end) {
        return;
    }
    const size_t offset = mesh.firstMoved * sizeof(Vector3);
    const size_t bytes = (end - mesh.firstMoved) * sizeof(Vector3);
    state_.BindArrayBuffer(own.positions.Get());
    state_.BufferSubData(GL_ARRAY_BUFFER, offset, bytes, draw.positions.data() + mesh.firstMoved);
    if (own.normals) {
        state_.BindArrayBuffer(own.normals.Get());
        state_.BufferSubData(GL_ARRAY_BUFFER, offset, bytes, draw.normals.data() + mesh.firstMoved);
    }
}

GlGeometry GlMeshCache::Prepare(const MeshDraw& draw) {
    MeshBuffers& mesh = BuffersOf(draw);
    // Only a skinned mesh's vertices change without the mesh changing, and then only the
    // vertices its shapes move.
    const auto* skinned = dynamic_cast<const SkinnedMeshRenderer*>(draw.renderer);
    const uint64_t morphPasses = skinned ? skinned->MorphPassCount() : 0;

    RendererBuffers& own = renderers_[draw.renderer->InstanceId()];
    own.lastPass = passes_;
    const bool whole = !own.positions || own.meshSerial != mesh.serial ||
                       own.vertexCount != draw.positions.size() ||
                       static_cast<bool>(own.normals) != !draw.normals.empty();
    if (whole) {
        UploadWhole(own, mesh, draw);
    } else if (own.morphPasses != morphPasses) {
        UploadMoved(own, mesh, draw);
    }
    if (whole || own.morphPasses != morphPasses) {
        own.meshSerial = mesh.serial;
        own.morphPasses = morphPasses;
        ++vertexUploads_;
    }
    return {own.vertexArray.Get(), static_cast<bool>(own.normals), mesh.subMeshes};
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
