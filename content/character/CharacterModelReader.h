#pragma once
// Finds a character's parts among the nodes of a parsed glTF file (CharacterModel.h says which)
// and reads them.

#include <span>
#include <string>
#include <vector>

#include "content/character/CharacterModel.h"
#include "content/character/GltfFile.h"

class CharacterModelReader {
public:
    explicit CharacterModelReader(const GltfFile& file);

    CharacterModel Read() const;

private:
    // The one node of that name.
    int NodeNamed(const std::string& name) const;
    void ExpectParent(int node, int parent) const;
    NamedPlacement Placement(int node) const;
    // The mesh of a node that must have one; `targetCount` as GltfMeshReader::Read.
    CharacterMesh MeshOf(int node, int targetCount,
                         std::span<const std::shared_ptr<engine::Material>> materials) const;
    // The children of `parent` marked extras {key: n}, one for each n of `wanted`, in that
    // order; each node marked so must be one of them.
    std::vector<NamedPlacement> Marked(const std::string& key, std::span<const int> wanted,
                                       int parent) const;
    void CheckSameTargets(const engine::Mesh& outline, const engine::Mesh& face) const;
    void CheckSubMeshes(const CharacterMesh& mesh, int atLeast, const std::string& why) const;

    const GltfFile& file_;
    std::vector<int> parents_;  // per node; -1 for roots
};
