/*
 * Holds the geometry and keeps its arrays consistent with the vertex count. Setters validate their
 * input first, then store it and finish with Changed, which moves the version on and drops the
 * cached morph plan. Vertices come first because normals, uv, triangles and blend shapes are
 * checked against their count. Both ways of adding a blend shape end in the same sparse form:
 * ascending vertex indexes with matching deltas.
 */
#include "engine/render/Mesh.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>

#include "engine/render/MorphPlan.h"

namespace engine {

void Mesh::Fail(const std::string& what) const {
    throw std::invalid_argument("Mesh '" + name_ + "': " + what);
}

// Must follow every change to the geometry: the plan packs copies of vertices, normals and deltas,
// so a kept one would morph stale data. The reset releases only this mesh's reference; a copy of
// the mesh that shares the plan keeps it.
void Mesh::Changed() {
    ++version_;
    morphPlan_.reset();
}

// Builds the plan lazily, so a run of setter calls costs one build at the next use. Don't hold the
// returned reference across a change to the mesh, since Changed may destroy the plan.
const MorphPlan& Mesh::GetMorphPlan() const {
    if (!morphPlan_) {
        morphPlan_ = std::make_shared<const MorphPlan>(*this);
    }
    return *morphPlan_;
}

void Mesh::CheckPerVertex(size_t count, std::string_view array) const {
    // Zero entries are accepted whatever the vertex count, which is how an optional array is
    // removed.
    if (count != 0 && count != vertices_.size()) {
        Fail(std::string(array) + " has " + std::to_string(count) + " entries for " +
             std::to_string(vertices_.size()) + " vertices");
    }
}

void Mesh::SetVertices(std::vector<Vector3> vertices) {
    bool refersToVertices = !normals_.empty() || !uv_.empty() || !blendShapes_.empty() ||
                            std::any_of(subMeshes_.begin(), subMeshes_.end(),
                                        [](const std::vector<uint32_t>& t) { return !t.empty(); });
    // Only a change of count is refused: with uv set for 4 vertices, 4 new positions are accepted
    // and 5 throw. Normals and deltas are not recomputed for the new positions.
    if (vertices.size() != vertices_.size() && refersToVertices) {
        Fail("SetVertices with " + std::to_string(vertices.size()) +
             " vertices, but its normals, uv, triangles or blend shapes are for " +
             std::to_string(vertices_.size()) + "; call Clear first");
    }
    // Triangles and blend shapes store vertex indexes as uint32_t.
    if (vertices.size() > UINT32_MAX) {
        Fail("too many vertices");
    }
    vertices_ = std::move(vertices);
    Changed();
}

void Mesh::SetNormals(std::vector<Vector3> normals) {
    CheckPerVertex(normals.size(), "the normal array");
    normals_ = std::move(normals);
    Changed();
}

void Mesh::SetUv(std::vector<Vector2> uv) {
    CheckPerVertex(uv.size(), "the uv array");
    uv_ = std::move(uv);
    Changed();
}

void Mesh::SetSubMeshCount(int count) {
    if (count < 1 || count > 256) {
        Fail("sub-mesh count " + std::to_string(count) + " is outside 1..256");
    }
    // Shrinking discards the triangles of the sub-meshes cut off; the remaining ones keep theirs.
    subMeshes_.resize(static_cast<size_t>(count));
    Changed();
}

std::span<const uint32_t> Mesh::GetTriangles(int subMesh) const {
    if (subMesh < 0 || subMesh >= SubMeshCount()) {
        throw std::out_of_range("Mesh '" + name_ + "' has no sub-mesh " + std::to_string(subMesh) +
                                " (it has " + std::to_string(SubMeshCount()) + ")");
    }
    return subMeshes_[static_cast<size_t>(subMesh)];
}

void Mesh::SetTriangles(std::vector<uint32_t> triangles, int subMesh) {
    GetTriangles(subMesh);  // range check
    if (triangles.size() % 3 != 0) {
        Fail("the triangle list of sub-mesh " + std::to_string(subMesh) + " has " +
             std::to_string(triangles.size()) + " indexes, not a multiple of 3");
    }
    // A mesh of 4 vertices accepts indexes 0 to 3. Together with the count check in SetVertices,
    // this keeps every stored index in range, so users of the list need not check it again.
    auto bad = std::find_if(triangles.begin(), triangles.end(),
                            [this](uint32_t v) { return v >= vertices_.size(); });
    if (bad != triangles.end()) {
        Fail("triangle index " + std::to_string(*bad) + " at position " +
             std::to_string(bad - triangles.begin()) + " of sub-mesh " + std::to_string(subMesh) +
             " is not below the vertex count " + std::to_string(vertices_.size()));
    }
    subMeshes_[static_cast<size_t>(subMesh)] = std::move(triangles);
    Changed();
}

const std::string& Mesh::GetBlendShapeName(int index) const {
    return GetBlendShape(index).Name();
}

// Adding a shape does not refuse a name already in use, so a later duplicate can be reached only
// by its index.
int Mesh::GetBlendShapeIndex(std::string_view name) const {
    for (size_t i = 0; i < blendShapes_.size(); ++i) {
        if (blendShapes_[i].Name() == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

const BlendShape& Mesh::GetBlendShape(int index) const {
    if (index < 0 || index >= BlendShapeCount()) {
        throw std::out_of_range("Mesh '" + name_ + "' has no blend shape " + std::to_string(index) +
                                " (it has " + std::to_string(BlendShapeCount()) + ")");
    }
    return blendShapes_[static_cast<size_t>(index)];
}

void Mesh::AddBlendShape(std::string name, std::span<const Vector3> deltaVertices,
                         std::span<const Vector3> deltaNormals) {
    if (deltaVertices.size() != vertices_.size()) {
        Fail("blend shape '" + name + "' has " + std::to_string(deltaVertices.size()) +
             " vertex deltas for " + std::to_string(vertices_.size()) + " vertices");
    }
    if (!deltaNormals.empty() && deltaNormals.size() != vertices_.size()) {
        Fail("blend shape '" + name + "' has " + std::to_string(deltaNormals.size()) +
             " normal deltas for " + std::to_string(vertices_.size()) + " vertices");
    }
    std::vector<uint32_t> moved;
    std::vector<Vector3> vertexDeltas;
    std::vector<Vector3> normalDeltas;
    const Vector3 zero(0.f);
    for (size_t v = 0; v < deltaVertices.size(); ++v) {
        Vector3 normal = deltaNormals.empty() ? zero : deltaNormals[v];
        // The comparison is exact, so even a tiny delta is kept, and so is a vertex whose normal
        // alone changes. For three vertices with deltas (0,0,0), (0,1,0), (0,0,0) and no normals,
        // moved becomes {1}. Walking v upwards leaves the indexes sorted and distinct.
        if (deltaVertices[v] == zero && normal == zero) {
            continue;
        }
        moved.push_back(static_cast<uint32_t>(v));
        vertexDeltas.push_back(deltaVertices[v]);
        // Without input normals the list stays empty rather than filled with zeros.
        if (!deltaNormals.empty()) {
            normalDeltas.push_back(normal);
        }
    }
    blendShapes_.emplace_back(std::move(name), moved, vertexDeltas, normalDeltas);
    Changed();
}

void Mesh::AddSparseBlendShape(std::string name, std::span<const uint32_t> vertexIndices,
                               std::span<const Vector3> deltaVertices,
                               std::span<const Vector3> deltaNormals) {
    if (deltaVertices.size() != vertexIndices.size() ||
        (!deltaNormals.empty() && deltaNormals.size() != vertexIndices.size())) {
        Fail("blend shape '" + name + "' has " + std::to_string(vertexIndices.size()) +
             " vertex indexes but " + std::to_string(deltaVertices.size()) + " vertex deltas and " +
             std::to_string(deltaNormals.size()) + " normal deltas");
    }
    // Sorts positions instead of the indexes themselves, so that each delta can follow its vertex:
    // indexes {7, 2, 5} give the order {1, 2, 0} and the sorted list {2, 5, 7}.
    std::vector<size_t> order(vertexIndices.size());
    std::iota(order.begin(), order.end(), size_t{0});
    std::sort(order.begin(), order.end(),
              [&](size_t a, size_t b) { return vertexIndices[a] < vertexIndices[b]; });
    std::vector<uint32_t> sorted;
    std::vector<Vector3> vertexDeltas;
    std::vector<Vector3> normalDeltas;
    for (size_t i : order) {
        uint32_t vertex = vertexIndices[i];
        if (vertex >= vertices_.size()) {
            Fail("blend shape '" + name + "' moves vertex " + std::to_string(vertex) +
                 ", but the mesh has " + std::to_string(vertices_.size()));
        }
        // Sorting puts duplicates side by side, so comparing with the last entry is enough: {4, 1,
        // 4} is visited as 1, 4, 4 and fails on the third. The shape is still only in local lists
        // here, so a throw leaves the mesh untouched.
        if (!sorted.empty() && sorted.back() == vertex) {
            Fail("blend shape '" + name + "' lists vertex " + std::to_string(vertex) + " twice");
        }
        sorted.push_back(vertex);
        vertexDeltas.push_back(deltaVertices[i]);
        if (!deltaNormals.empty()) {
            normalDeltas.push_back(deltaNormals[i]);
        }
    }
    blendShapes_.emplace_back(std::move(name), sorted, vertexDeltas, normalDeltas);
    Changed();
}

void Mesh::ClearBlendShapes() {
    blendShapes_.clear();
    Changed();
}

void Mesh::Clear() {
    vertices_.clear();
    normals_.clear();
    uv_.clear();
    // One empty sub-mesh remains, so the default sub-mesh 0 is valid for SetTriangles straight
    // after a Clear.
    subMeshes_.assign(1, {});
    blendShapes_.clear();
    Changed();
}

}  // namespace engine
