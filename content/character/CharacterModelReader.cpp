/*
 * Turns the nodes of a parsed glTF file into one CharacterModel, failing at the first thing that
 * does not fit. The constructor inverts the child lists into a parent table, against which the
 * nesting of nodes is checked later. Read finds the three mesh nodes by name and reads their
 * meshes against the materials read before them. Zones and face lines are found by marks in the
 * nodes' extras instead. Each node's transform passes through Placement, which checks the numbers
 * and mirrors them into the engine's axes.
 */
#include "content/character/CharacterModelReader.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <sstream>

#include <glm/gtc/quaternion.hpp>
#include <glm/gtx/component_wise.hpp>
#include <glm/mat3x3.hpp>

#include "content/character/CharacterLayout.h"
#include "content/character/GltfMaterialReader.h"
#include "content/character/GltfMeshReader.h"

namespace {

// The numbers a faceLine mark may carry. They must stay distinct: if FaceLineCount grew past this
// list, the extra entries would be 0, and Marked would fail over the repeated number.
constexpr std::array<int, CharacterLayout::FaceLineCount> FaceLines = {0, 1, 2, 3, 4};

// Streams a number for an error text with up to six significant digits: 2.5 stays 2.5 and 1e39
// reads 1e+39, where std::to_string would give 2.500000 and a row of forty digits.
std::string Number(double value) {
    std::ostringstream text;
    text << value;
    return text.str();
}

std::string List(std::span<const int> values) {
    std::string text;
    for (int v : values) {
        text += (text.empty() ? "" : ", ") + std::to_string(v);
    }
    return text;
}

}  // namespace

// Keeps a reference to the file, which must outlive the reader. Afterwards parents_ has an entry
// for each node, so later lookups need only a valid node index.
CharacterModelReader::CharacterModelReader(const GltfFile& file) : file_(file) {
    const auto& nodes = file.Model().nodes;
    parents_.assign(nodes.size(), -1);
    for (size_t i = 0; i < nodes.size(); ++i) {
        for (int child : nodes[i].children) {
            if (child < 0 || static_cast<size_t>(child) >= nodes.size()) {
                file_.Fail("node " + std::to_string(i) + " names child " + std::to_string(child) +
                           ", but the file has " + std::to_string(nodes.size()) + " nodes");
            }
            // parents_ holds a single parent per node, so a second one would replace the first and
            // ExpectParent would judge by the last. This also catches a child listed twice by the
            // same node.
            if (static_cast<size_t>(child) == i || parents_[static_cast<size_t>(child)] != -1) {
                file_.Fail("node " + std::to_string(child) + " is a child more than once");
            }
            parents_[static_cast<size_t>(child)] = static_cast<int>(i);
        }
    }
}

int CharacterModelReader::NodeNamed(const std::string& name) const {
    const auto& nodes = file_.Model().nodes;
    auto isNamed = [&](const tinygltf::Node& n) { return n.name == name; };
    auto found = std::find_if(nodes.begin(), nodes.end(), isNamed);
    if (found == nodes.end()) {
        file_.Fail("has no node named '" + name + "'");
    }
    if (std::find_if(found + 1, nodes.end(), isNamed) != nodes.end()) {
        file_.Fail("has more than one node named '" + name + "'");
    }
    return static_cast<int>(found - nodes.begin());
}

// Accepts a direct child only, not a deeper descendant. Both arguments must be valid node indices,
// since parent also picks the name for the message.
void CharacterModelReader::ExpectParent(int node, int parent) const {
    const auto& nodes = file_.Model().nodes;
    if (parents_[static_cast<size_t>(node)] != parent) {
        file_.Fail("node " + GltfFile::Quoted(nodes[static_cast<size_t>(node)].name) +
                   " must be a child of node " +
                   GltfFile::Quoted(nodes[static_cast<size_t>(parent)].name));
    }
}

// Works in doubles until the end, and fields the node leaves out keep the identity values. The
// index of the placement is not set here; Marked fills it in.
NamedPlacement CharacterModelReader::Placement(int index) const {
    const tinygltf::Node& node = file_.Model().nodes[static_cast<size_t>(index)];
    const std::string label = "node " + GltfFile::Quoted(node.name);
    glm::dvec3 translation(0.0);
    glm::dquat rotation(1.0, 0.0, 0.0, 0.0);
    glm::dvec3 scale(1.0);
    auto check = [&](const std::vector<double>& values, size_t size, const char* field) {
        if (!values.empty() && values.size() != size) {
            file_.Fail(label + ": its " + field + " has " + std::to_string(values.size()) +
                       " numbers, not " + std::to_string(size));
        }
        for (double v : values) {
            // Negated so that NaN fails too, as every comparison with NaN is false.
            if (!(std::abs(v) <= std::numeric_limits<float>::max())) {
                file_.Fail(label + ": its " + field + " holds " + Number(v) +
                           ", not a float number");
            }
        }
        return !values.empty();
    };
    // A matrix takes precedence; translation, rotation and scale are then not looked at.
    if (check(node.matrix, 16, "matrix")) {
        const std::vector<double>& m = node.matrix;  // column-major
        glm::dvec3 columns[3] = {{m[0], m[1], m[2]}, {m[4], m[5], m[6]}, {m[8], m[9], m[10]}};
        // The scale is the length of each axis column, so dividing by it leaves unit columns for
        // the rotation. A zero length is refused first, or the division would give NaN.
        scale = {glm::length(columns[0]), glm::length(columns[1]), glm::length(columns[2])};
        if (scale.x == 0.0 || scale.y == 0.0 || scale.z == 0.0 || m[3] != 0.0 || m[7] != 0.0 ||
            m[11] != 0.0 || m[15] != 1.0) {
            file_.Fail(label + ": its matrix is not a translation, rotation and scale");
        }
        glm::dmat3 turn(columns[0] / scale.x, columns[1] / scale.y, columns[2] / scale.z);
        // A quaternion cannot hold a reflection, so that of a mirroring matrix moves into the x
        // scale. For the diagonal -2, 3, 4 the lengths are 2, 3, 4 and the determinant is -1; the
        // flip gives scale -2, 3, 4 and no rotation.
        if (glm::determinant(turn) < 0.0) {
            scale.x = -scale.x;
            turn[0] = -turn[0];
        }
        rotation = glm::quat_cast(turn);
        translation = {m[12], m[13], m[14]};
    } else {
        if (check(node.translation, 3, "translation")) {
            translation = {node.translation[0], node.translation[1], node.translation[2]};
        }
        if (check(node.rotation, 4, "rotation")) {  // x, y, z, w
            rotation = {node.rotation[3], node.rotation[0], node.rotation[1], node.rotation[2]};
        }
        if (check(node.scale, 3, "scale")) {
            scale = {node.scale[0], node.scale[1], node.scale[2]};
        }
    }
    // A rotation of length zero could not be normalized below.
    if (glm::length(rotation) < 1e-6) {
        file_.Fail(label + ": its rotation is not a rotation");
    }
    // Each matrix entry fits a float, yet a column's length may not: three entries of 3e38 give
    // about 5.2e38, above the float limit of about 3.4e38.
    if (!(glm::compMax(glm::abs(scale)) <= std::numeric_limits<float>::max())) {
        file_.Fail(label + ": its scale is too large for a float");
    }
    rotation = glm::normalize(rotation);
    NamedPlacement placement;
    placement.name = node.name;
    // Mirrored along z: positions negate z, rotations negate their x and y axis parts.
    placement.position = engine::Vector3(translation.x, translation.y, -translation.z);
    // For example, a quarter turn about y, with w 0.707 and y 0.707, becomes w 0.707 and y -0.707,
    // while a turn about z stays as it is.
    placement.rotation =
        engine::Quaternion(static_cast<float>(rotation.w), static_cast<float>(-rotation.x),
                           static_cast<float>(-rotation.y), static_cast<float>(rotation.z));
    placement.scale = engine::Vector3(scale);
    return placement;
}

// Checks the node's mesh index here because GltfMeshReader uses it unchecked. The node's transform
// is not applied to the vertices; it is returned beside the mesh as the placement.
CharacterMesh CharacterModelReader::MeshOf(
    int node, int targetCount, std::span<const std::shared_ptr<engine::Material>> materials) const {
    const tinygltf::Model& model = file_.Model();
    int mesh = model.nodes[static_cast<size_t>(node)].mesh;
    const std::string label =
        "node " + GltfFile::Quoted(model.nodes[static_cast<size_t>(node)].name);
    if (mesh < 0) {
        file_.Fail(label + " has no mesh");
    }
    if (static_cast<size_t>(mesh) >= model.meshes.size()) {
        file_.Fail(label + " names mesh " + std::to_string(mesh) + ", but the file has " +
                   std::to_string(model.meshes.size()));
    }
    GltfMeshReader::Result read = GltfMeshReader(file_, materials).Read(mesh, targetCount);
    return {Placement(node), std::move(read.mesh), std::move(read.materials)};
}

// The first pass assigns marked nodes to slots in file order, the second builds placements in the
// order of wanted. The numbers in wanted must be distinct, because a mark goes to the first slot
// that matches.
std::vector<NamedPlacement> CharacterModelReader::Marked(const std::string& key,
                                                         std::span<const int> wanted,
                                                         int parent) const {
    const auto& nodes = file_.Model().nodes;
    std::vector<int> found(wanted.size(), -1);
    for (size_t i = 0; i < nodes.size(); ++i) {
        if (!nodes[i].extras.Has(key)) {
            continue;
        }
        const std::string label = "node " + GltfFile::Quoted(nodes[i].name);
        const tinygltf::Value& mark = nodes[i].extras.Get(key);
        double value = mark.IsNumber() ? mark.GetNumberAsDouble() : -1.0;
        // Compared as doubles, so 2.0 matches 2, but 2.5 matches nothing instead of being cut to
        // 2.
        auto slot = std::find(wanted.begin(), wanted.end(), value) - wanted.begin();
        if (!mark.IsNumber() || slot == std::ssize(wanted)) {
            file_.Fail(label + ": extras." + key + " is " +
                       (mark.IsNumber() ? Number(value) : std::string("not a number")) +
                       "; it must be one of " + List(wanted));
        }
        int& earlier = found[static_cast<size_t>(slot)];
        if (earlier != -1) {
            file_.Fail(label + " and node " +
                       GltfFile::Quoted(nodes[static_cast<size_t>(earlier)].name) +
                       " both have extras." + key + " " + Number(value));
        }
        ExpectParent(static_cast<int>(i), parent);
        earlier = static_cast<int>(i);
    }
    std::vector<NamedPlacement> placements;
    for (size_t slot = 0; slot < wanted.size(); ++slot) {
        if (found[slot] == -1) {
            file_.Fail("has no node with extras {\"" + key + "\": " + std::to_string(wanted[slot]) +
                       "}");
        }
        NamedPlacement& placement = placements.emplace_back(Placement(found[slot]));
        placement.index = wanted[slot];
        // Also refuses the negative x scale that Placement gives a mirroring matrix.
        if (!(placement.scale.x > 0.f && placement.scale.y > 0.f && placement.scale.z > 0.f)) {
            file_.Fail("node " + GltfFile::Quoted(placement.name) +
                       ": its scale, the size of its box, must be above 0 on every axis");
        }
    }
    return placements;
}

// Loops over the face's count, so the outline must have at least as many shapes; Read ensures this
// by reading both with the same target count.
void CharacterModelReader::CheckSameTargets(const engine::Mesh& outline,
                                            const engine::Mesh& face) const {
    for (int i = 0; i < face.BlendShapeCount(); ++i) {
        if (outline.GetBlendShapeName(i) != face.GetBlendShapeName(i)) {
            file_.Fail("mesh " + GltfFile::Quoted(outline.Name()) + " names morph target " +
                       std::to_string(i) + " " + GltfFile::Quoted(outline.GetBlendShapeName(i)) +
                       ", but the face names it " + GltfFile::Quoted(face.GetBlendShapeName(i)) +
                       "; the outline follows the face by index");
        }
    }
}

void CharacterModelReader::CheckSubMeshes(const CharacterMesh& mesh, int atLeast,
                                          const std::string& why) const {
    if (mesh.mesh->SubMeshCount() < atLeast) {
        file_.Fail("mesh " + GltfFile::Quoted(mesh.mesh->Name()) + " has " +
                   std::to_string(mesh.mesh->SubMeshCount()) + " primitives; it needs at least " +
                   std::to_string(atLeast) + ": " + why);
    }
}

CharacterModel CharacterModelReader::Read() const {
    CharacterModel model;
    model.file = file_.Name();
    // Read first because MeshOf resolves each primitive's material index in this list.
    model.materials = GltfMaterialReader(file_).ReadAll();
    const int body = NodeNamed("Body");
    const int face = NodeNamed("Face");
    const int outline = NodeNamed("FaceOutline");
    ExpectParent(face, body);
    ExpectParent(outline, face);

    model.face = MeshOf(face, CharacterLayout::BlendShapeCount, model.materials);
    CheckSubMeshes(model.face, CharacterLayout::MinFaceSubMeshes,
                   "the reference face's outline switcher uses slots 1 to 5");
    model.faceOutline = MeshOf(outline, CharacterLayout::BlendShapeCount, model.materials);
    CheckSubMeshes(model.faceOutline, CharacterLayout::MinOutlineSubMeshes,
                   "the character's outline switcher uses slots up to 9");
    CheckSameTargets(*model.faceOutline.mesh, *model.face.mesh);
    // The -1 asks for no exact number of morph targets on the body.
    model.body = MeshOf(body, -1, model.materials);

    model.zones = Marked("zone", CharacterLayout::ZoneParts, face);
    model.faceLines = Marked("faceLine", FaceLines, face);
    return model;
}
