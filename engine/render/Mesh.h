#pragma once
// Mesh geometry: vertices, normals, texture coordinates, triangles per sub-mesh, and blend
// shapes (named sparse per-vertex position and normal deltas). A mesh is shared by the
// renderers that draw it (std::shared_ptr); SkinnedMeshRenderer morphs it by its weights.
//
// Build order: SetVertices first, then the arrays that refer to vertices. Every setter checks
// its input and throws std::invalid_argument naming the mesh and the bad value, leaving the
// mesh as it was. Version() grows with every change, so users notice a changed mesh.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/render/BlendShape.h"
#include "engine/render/NativeResource.h"

namespace engine {

class MorphPlan;

class Mesh {
public:
    explicit Mesh(std::string name = {}) : name_(std::move(name)) {}

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    int VertexCount() const { return static_cast<int>(vertices_.size()); }
    std::span<const Vector3> Vertices() const { return vertices_; }
    // A count different from the current one is refused while normals, uv, triangles or
    // blend shapes refer to the old vertices (Clear first).
    void SetVertices(std::vector<Vector3> vertices);
    std::span<const Vector3> Normals() const { return normals_; }  // empty or VertexCount()
    void SetNormals(std::vector<Vector3> normals);
    std::span<const Vector2> Uv() const { return uv_; }  // empty or VertexCount()
    void SetUv(std::vector<Vector2> uv);

    // Sub-mesh i is drawn with material slot i of the renderer. There is always at least one.
    int SubMeshCount() const { return static_cast<int>(subMeshes_.size()); }
    void SetSubMeshCount(int count);  // new sub-meshes start empty; 1..256
    // Three vertex indexes per triangle. Throws std::out_of_range for a sub-mesh that does
    // not exist.
    std::span<const uint32_t> GetTriangles(int subMesh = 0) const;
    void SetTriangles(std::vector<uint32_t> triangles, int subMesh = 0);

    int BlendShapeCount() const { return static_cast<int>(blendShapes_.size()); }
    // Throws std::out_of_range outside [0, BlendShapeCount()).
    const std::string& GetBlendShapeName(int index) const;
    // The first blend shape of that name, or -1.
    int GetBlendShapeIndex(std::string_view name) const;
    const BlendShape& GetBlendShape(int index) const;  // throws std::out_of_range
    std::span<const BlendShape> BlendShapes() const { return blendShapes_; }
    // A shape given for every vertex (deltaVertices as long as the vertex array; deltaNormals
    // empty or as long): only the vertices it moves are stored.
    void AddBlendShape(std::string name, std::span<const Vector3> deltaVertices,
                       std::span<const Vector3> deltaNormals = {});
    // A shape given for some vertices: vertexIndices distinct and below VertexCount(), in any
    // order, one delta each (deltaNormals empty or one each).
    void AddSparseBlendShape(std::string name, std::span<const uint32_t> vertexIndices,
                             std::span<const Vector3> deltaVertices,
                             std::span<const Vector3> deltaNormals = {});
    void ClearBlendShapes();
    // How the shapes morph the mesh; made on first use after a change.
    const MorphPlan& GetMorphPlan() const;

    // Removes everything but the name.
    void Clear();

    uint64_t Version() const { return version_; }
    NativeResource& Native() const { return native_; }

private:
    [[noreturn]] void Fail(const std::string& what) const;
    void CheckPerVertex(size_t count, std::string_view array) const;
    void Changed();

    std::string name_;
    std::vector<Vector3> vertices_;
    std::vector<Vector3> normals_;
    std::vector<Vector2> uv_;
    std::vector<std::vector<uint32_t>> subMeshes_{1};
    std::vector<BlendShape> blendShapes_;
    uint64_t version_ = 0;
    mutable std::shared_ptr<const MorphPlan> morphPlan_;  // shared by copies: same data
    mutable NativeResource native_;
};

}  // namespace engine
