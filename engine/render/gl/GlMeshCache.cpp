/*
 * Turns a mesh draw into a vertex array that is ready to draw, sending the GPU only what changed.
 * Prepare first brings the mesh's shared uv and index buffers up to date, then compares the
 * renderer's own record with the draw and uploads all vertices, the moved spans or nothing.
 * Serials tie the two together: remade mesh buffers get a new serial, which forces a whole upload
 * for each renderer at its next draw. EndPass advances the pass counter by which idle renderers
 * are dropped.
 */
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

// Starts at 1, so the 0 in a fresh RendererBuffers matches no mesh. Unlike a version, a serial
// also tells the buffers of different meshes apart.
uint64_t NextMeshBuffersSerial() {
    static uint64_t next = 1;
    return next++;
}

// The vertex array to change must be bound already. glVertexAttribPointer records the buffer bound
// at that moment, so the bind comes first; stride 0 means tightly packed floats. The two direct GL
// calls bypass GlState and are counted by hand.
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
    std::vector<Span> moved;  // per blend shape: the vertices it moves, first .. end - 1
};

// The state is held by plain reference and weak pointer, so the cache does not keep it alive; its
// owner must.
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
        // The offset is taken before this sub-mesh's indices are appended: sub-meshes of 6 and 3
        // indices start at bytes 0 and 24 of the one shared buffer.
        buffers->subMeshes.push_back(
            {indices.size() * sizeof(uint32_t), static_cast<GLsizei>(triangles.size())});
        indices.insert(indices.end(), triangles.begin(), triangles.end());
    }
    buffers->indices = GlName(GlKind::Buffer, context_);
    state_.BindElementBuffer(buffers->indices.Get());
    state_.BufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size() * sizeof(uint32_t), indices.data(),
                      GL_STATIC_DRAW);
    for (const BlendShape& shape : mesh.BlendShapes()) {
        // Starts inverted, so a shape without runs keeps first >= end and UploadMoved skips it.
        // Runs of 5 vertices at 10 and 2 at 40 give the span 10..42, including the unmoved
        // vertices between them.
        Span span{mesh.Vertices().size(), 0};
        for (const BlendShapeRun& run : shape.Runs()) {
            span.first = std::min<size_t>(span.first, run.firstVertex);
            span.end = std::max<size_t>(span.end, run.firstVertex + run.vertexCount);
        }
        buffers->moved.push_back(span);
    }
    spans_.reserve(buffers->moved.size());  // now, not in the first morph's frame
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
    // Set before the attributes below, which size the zero buffer by it.
    own.vertexCount = draw.positions.size();

    // The vertex array is made again: the mesh's buffers may be new.
    state_.BindVertexArray(own.vertexArray.Get());
    PointAttribute(state_, kPosition, own.positions.Get(), 3);
    // Zeros may bind its own buffer while growing, but as an argument it runs before
    // PointAttribute binds the one to record.
    PointAttribute(state_, kNormal, own.normals ? own.normals.Get() : Zeros(own.vertexCount), 3);
    PointAttribute(state_, kUv, mesh.uv ? mesh.uv.Get() : Zeros(own.vertexCount), 2);
    state_.SetVertexArrayIndices(mesh.indices.Get());
}

// Needs a non-empty span inside the buffers that UploadWhole sized. With 12-byte vectors, the span
// 10..42 becomes offset 120 and 384 bytes.
void GlMeshCache::UploadSpan(const RendererBuffers& own, const MeshDraw& draw, Span span) {
    const size_t offset = span.first * sizeof(Vector3);
    const size_t bytes = (span.end - span.first) * sizeof(Vector3);
    state_.BindArrayBuffer(own.positions.Get());
    state_.BufferSubData(GL_ARRAY_BUFFER, offset, bytes, draw.positions.data() + span.first);
    if (own.normals) {
        state_.BindArrayBuffer(own.normals.Get());
        state_.BufferSubData(GL_ARRAY_BUFFER, offset, bytes, draw.normals.data() + span.first);
    }
}

void GlMeshCache::UploadMoved(RendererBuffers& own, const MeshBuffers& mesh, const MeshDraw& draw,
                              std::span<const float> weights) {
    // Vertices of shapes whose weights stayed are as uploaded.
    spans_.clear();
    for (size_t shape = 0; shape < weights.size() && shape < mesh.moved.size(); ++shape) {
        const Span span{mesh.moved[shape].first, std::min(mesh.moved[shape].end, own.vertexCount)};
        // Compared with the weights of the last upload, not of the last morph, so several morphs
        // between two draws are covered. A weight that falls to 0 counts too, since its vertices
        // move back.
        if ((shape >= own.weights.size() || own.weights[shape] != weights[shape]) &&
            span.first < span.end) {
            spans_.push_back(span);
        }
    }
    std::sort(spans_.begin(), spans_.end(),
              [](const Span& a, const Span& b) { return a.first < b.first; });
    // Spans that overlap or nearly touch go up as one.
    constexpr size_t kJoinGap = 64;
    size_t joined = 0;
    for (const Span& span : spans_) {
        // Sorting by first makes it enough to look at the last joined span. Spans 0..100, 150..200
        // and 400..410 become 0..200 (150 <= 164) and 400..410 (400 > 264). The max keeps the
        // longer end when one span lies inside another. Writing in place is fine because joined
        // never passes the span being read.
        if (joined > 0 && span.first <= spans_[joined - 1].end + kJoinGap) {
            spans_[joined - 1].end = std::max(spans_[joined - 1].end, span.end);
        } else {
            spans_[joined++] = span;
        }
    }
    for (size_t i = 0; i < joined; ++i) {
        UploadSpan(own, draw, spans_[i]);
    }
}

// Each vertex gets three zero floats, enough for a normal and more than a uv needs. Growing
// changes the array buffer binding, so callers must bind their own buffer afterwards.
GLuint GlMeshCache::Zeros(size_t vertexCount) {
    if (!zeros_) {
        zeros_ = GlName(GlKind::Buffer, context_);
    }
    if (vertexCount > zeroVertices_) {
        // The same buffer, larger: the vertex arrays that read it stay as they are.
        const std::vector<Vector3> zeros(vertexCount);
        state_.BindArrayBuffer(zeros_.Get());
        state_.BufferData(GL_ARRAY_BUFFER, zeros.size() * sizeof(Vector3), zeros.data(),
                          GL_STATIC_DRAW);
        zeroVertices_ = vertexCount;
    }
    return zeros_.Get();
}

GlGeometry GlMeshCache::Prepare(const MeshDraw& draw) {
    MeshBuffers& mesh = BuffersOf(draw);
    // Only a skinned mesh's vertices change without the mesh changing, and then only the
    // vertices its shapes move.
    const auto* skinned = dynamic_cast<const SkinnedMeshRenderer*>(draw.renderer);
    // Stays 0 for other renderers, so their vertices go up again only when the mesh serial, the
    // vertex count or the presence of normals changes. The draw's positions must already be
    // morphed; nothing here runs the morph.
    const uint64_t morphPasses = skinned ? skinned->MorphPassCount() : 0;
    const std::span<const float> weights =
        skinned ? skinned->BlendShapeWeights() : std::span<const float>();

    RendererBuffers& own = renderers_[draw.renderer->InstanceId()];
    own.lastPass = passes_;
    // A new renderer has no positions buffer yet and so takes this path. The normals test catches
    // them appearing or vanishing, which needs the attribute pointed at another buffer.
    const bool whole = !own.positions || own.meshSerial != mesh.serial ||
                       own.vertexCount != draw.positions.size() ||
                       static_cast<bool>(own.normals) != !draw.normals.empty();
    if (whole) {
        UploadWhole(own, mesh, draw);
    } else if (own.morphPasses != morphPasses) {
        UploadMoved(own, mesh, draw, weights);
    }
    // Recorded only after the upload, because UploadMoved still needs the old weights to see which
    // changed. The counter rises once per call, however many spans were sent.
    if (whole || own.morphPasses != morphPasses) {
        own.meshSerial = mesh.serial;
        own.morphPasses = morphPasses;
        own.weights.assign(weights.begin(), weights.end());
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
        // Checked only at every 600th pass, so a renderer is dropped 601 to 1200 passes after its
        // last draw: one last drawn at count 599 goes at 1200, one at 600 goes at 1800. If it
        // draws again, it gets a fresh entry and a whole upload.
        return passes_ - entry.second.lastPass > kIdlePasses;
    });
}

}  // namespace engine
