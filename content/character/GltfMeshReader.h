#pragma once
// Reads a glTF mesh into an engine mesh: every primitive (triangles, with positions and
// normals) becomes one sub-mesh, in order; morph target t of every primitive together becomes
// blend shape t, named by mesh.extras.targetNames. z is negated on the way (CharacterModel.h).

#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "content/character/GltfAccessorReader.h"
#include "content/character/GltfFile.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

class GltfMeshReader {
public:
    // `materials`: the file's materials, in file order.
    GltfMeshReader(const GltfFile& file,
                   std::span<const std::shared_ptr<engine::Material>> materials)
        : file_(file), accessors_(file), materials_(materials) {}

    struct Result {
        std::shared_ptr<engine::Mesh> mesh;
        std::vector<std::shared_ptr<engine::Material>> materials;  // one per sub-mesh
    };
    // `targetCount`: the number of morph targets the mesh must have, or -1 for any (up to
    // MaxTargets).
    Result Read(int meshIndex, int targetCount) const;

    static constexpr size_t MaxTargets = 256;

    // "mesh 'Face'", or "mesh 3" when it has no name.
    static std::string Label(const tinygltf::Mesh& mesh, int index);

private:
    // The names in extras.targetNames: present when there are targets, non-empty, distinct.
    std::vector<std::string> TargetNames(const tinygltf::Mesh& mesh,
                                         const std::string& label) const;
    void CheckTargetCount(size_t count, int wanted, const std::string& label) const;
    // An attribute's accessor, checked to have `vertexCount` elements.
    int Attribute(const std::map<std::string, int>& attributes, const std::string& name,
                  size_t vertexCount, const std::string& what) const;
    std::shared_ptr<engine::Material> MaterialOf(const tinygltf::Primitive& primitive,
                                                 const std::string& what) const;

    const GltfFile& file_;
    GltfAccessorReader accessors_;
    std::span<const std::shared_ptr<engine::Material>> materials_;
};
