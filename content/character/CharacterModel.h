#pragma once
// A character read from a glTF 2.0 file (.gltf with embedded or neighbouring buffers, or .glb):
// what the character templates are built from.
//
// The file holds, by node name:
//   "Body"         the body's mesh; its transform is the body the staging moves.
//   "Face"         a child of "Body": the head, with the face's 22 morph targets named in
//                  mesh.extras.targetNames (CharacterLayout), and at least 6 primitives.
//   "FaceOutline"  a child of "Face": copies of the face's parts for the outline to ring, at
//                  least 10 primitives,
//                  with the face's morph targets under the same names.
// and, as children of "Face", one node per touch zone (extras {"zone": part}, parts 0, 1, 3,
// 5 and 7) and per face line (extras {"faceLine": n}, n 0 to 4), whose translation is the
// centre and whose scale is the size of the zone's box or the line's frame.
//
// Every primitive of a mesh becomes one sub-mesh, in order, drawn with that primitive's
// material. Everything is converted to the engine's left-handed space by negating z: the
// character looks along -z, towards a camera that looks along +z; its left stays +x, and
// front faces stay counter-clockwise on screen.
//
// Both loaders throw AssetError naming the file and what is wrong with it: a damaged file, one
// larger than 64 MB, with more than 16 MB of JSON besides its buffers, more than 2^20 JSON
// values or nested deeper than 256 levels, a buffer or image uri that is neither a
// data: uri nor a relative path inside the character's folder, a missing node, morph targets
// that do not fit the layout (not 22, names missing, empty or repeated, counts that differ
// between primitives), indexes out of range. They never crash on any input.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "src/data/AssetError.h"

// A node's transform, local to its parent node, in engine space.
struct NamedPlacement {
    std::string name;  // the node's name in the file
    int index = -1;    // a zone's face part or a face line's number; -1 for the other nodes
    engine::Vector3 position{0.f};
    engine::Quaternion rotation{1.f, 0.f, 0.f, 0.f};
    engine::Vector3 scale{1.f};  // a zone's box size, a face line's frame size
};

struct CharacterMesh {
    NamedPlacement placement;
    std::shared_ptr<engine::Mesh> mesh;
    std::vector<std::shared_ptr<engine::Material>> materials;  // one per sub-mesh
};

struct CharacterModel {
    std::string file;
    CharacterMesh body;                     // placed in the character's root
    CharacterMesh face;                     // placed in the body
    CharacterMesh faceOutline;              // placed in the face
    std::vector<NamedPlacement> zones;      // placed in the face; parts 0, 1, 3, 5, 7 in order
    std::vector<NamedPlacement> faceLines;  // placed in the face; lines 0 to 4 in order
    // Every material of the file, in file order; slots share these. Each has "_Color" (the
    // base colour) and the colours named in its extras.colors; its shader is extras.shader,
    // or "Standard".
    std::vector<std::shared_ptr<engine::Material>> materials;

    // The file's material of that name, or nullptr.
    std::shared_ptr<engine::Material> FindMaterial(std::string_view name) const;
};

// Reads the file, and buffers it names inside its folder. A key given twice in an object keeps
// its last value; it is a fault in `faults` when given, else a logged warning.
CharacterModel LoadCharacterModel(const std::filesystem::path& file, AssetFaults* faults = nullptr);
// Reads a file's bytes; `name` stands for the file in errors. Buffers must be embedded: no
// other file is opened.
CharacterModel ParseCharacterModel(std::string_view bytes, const std::string& name);
