#pragma once
// Writes a glTF 2.0 file with one embedded base64 buffer: materials, meshes with morph targets
// (stored as sparse accessors: only the vertices a target moves) and their names in
// mesh.extras.targetNames, and a node tree. The output depends only on what was added, byte
// for byte.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include <glm/vec3.hpp>
#include <nlohmann/json.hpp>

#include "engine/math/Vector.h"

class GltfWriter {
public:
    struct MorphTarget {
        std::vector<engine::Vector3> positions;  // a delta per vertex
        std::vector<engine::Vector3> normals;
    };
    struct Primitive {
        std::vector<engine::Vector3> positions;
        std::vector<engine::Vector3> normals;
        std::vector<uint32_t> indices;  // triangles
        int material = -1;
        std::vector<MorphTarget> targets;
    };
    struct Node {
        std::string name;
        int mesh = -1;
        glm::dvec3 translation{0.0};
        glm::dvec3 scale{1.0};
        std::vector<int> children;
        nlohmann::ordered_json extras;  // null: none
    };

    using Rgba = std::array<double, 4>;

    // Each returns the index of what it added. `extras` of a material: null for none.
    int AddMaterial(const std::string& name, const Rgba& color, nlohmann::ordered_json extras);
    int AddMesh(const std::string& name, const std::vector<Primitive>& primitives,
                std::span<const std::string> targetNames);
    int AddNode(const Node& node);

    // The whole file, with one scene of the given root nodes.
    std::string Text(const std::string& sceneName, const std::vector<int>& roots) const;

private:
    int AddView(const void* data, size_t bytes, int target);
    int AddAccessor(nlohmann::ordered_json accessor);
    // A VEC3 float accessor; min and max when `bounds` (glTF asks them of positions).
    int AddVectors(std::span<const engine::Vector3> values, bool bounds, int target);
    int AddIndices(std::span<const uint32_t> indices, size_t vertexCount);
    // A morph target's position and normal deltas: sparse over the vertices either moves.
    nlohmann::ordered_json AddTarget(const MorphTarget& target, int zeros);

    std::vector<uint8_t> buffer_;
    nlohmann::ordered_json bufferViews_ = nlohmann::ordered_json::array();
    nlohmann::ordered_json accessors_ = nlohmann::ordered_json::array();
    nlohmann::ordered_json materials_ = nlohmann::ordered_json::array();
    nlohmann::ordered_json meshes_ = nlohmann::ordered_json::array();
    nlohmann::ordered_json nodes_ = nlohmann::ordered_json::array();
};
