/*
 * Collects the parts of a glTF document in JSON arrays and their binary data in one byte buffer,
 * then joins them into text. Data goes down through three layers: AddMesh asks for accessors,
 * these ask AddView for a slice of the buffer, and each layer returns an index that the one above
 * stores. Entries are only appended, so an index stays valid for the writer's lifetime. Materials
 * therefore come before the meshes that use them, meshes before their nodes and child nodes before
 * their parents, with Text last.
 */
#include "tools/character/GltfWriter.h"

#include <limits>

#include "tools/character/Base64.h"

namespace {

using Json = nlohmann::ordered_json;

constexpr int ArrayBuffer = 34962;
constexpr int ElementArrayBuffer = 34963;
// A marker for this writer alone: AddView leaves the target out of the file when it sees it.
constexpr int NoTarget = 0;
constexpr int UnsignedShort = 5123;
constexpr int UnsignedInt = 5125;
constexpr int Float = 5126;
constexpr int Triangles = 4;

Json Vector(glm::dvec3 v) {
    return Json::array({v.x, v.y, v.z});
}

Json Bounds(std::span<const engine::Vector3> values, bool upper) {
    // Taken per component, so the result need not be one of the values. The span must not be
    // empty, as front() has no value to give then.
    engine::Vector3 bound = values.front();
    for (const engine::Vector3& v : values) {
        bound = upper ? glm::max(bound, v) : glm::min(bound, v);
    }
    return Vector(bound);
}

// Whether indexes below `count` fit 16 bits.
bool Narrow(size_t count) {
    // With 65535 vertices the highest index is 65534, which keeps 65535 free: glTF reserves the
    // largest value of an index type for primitive restart. From 65536 vertices on, 32 bits are
    // used.
    return count <= std::numeric_limits<uint16_t>::max();
}

// The bytes of `values`, 16 bits each when narrow, else 32.
std::vector<uint8_t> IndexBytes(std::span<const uint32_t> values, bool narrow) {
    // The bytes are copied in the machine's own order, and glTF data is little-endian, so this
    // relies on a little-endian host.
    std::vector<uint8_t> bytes;
    for (uint32_t v : values) {
        if (narrow) {
            auto small = static_cast<uint16_t>(v);
            bytes.insert(bytes.end(), reinterpret_cast<const uint8_t*>(&small),
                         reinterpret_cast<const uint8_t*>(&small) + sizeof small);
        } else {
            bytes.insert(bytes.end(), reinterpret_cast<const uint8_t*>(&v),
                         reinterpret_cast<const uint8_t*>(&v) + sizeof v);
        }
    }
    return bytes;
}

}  // namespace

int GltfWriter::AddView(const void* data, size_t bytes, int target) {
    // Padding goes in before the offset is read and belongs to no view: after three 16-bit indexes
    // (6 bytes) the next view starts at 8.
    while (buffer_.size() % 4 != 0) {  // every view starts aligned for its components
        buffer_.push_back(0);
    }
    Json view = {{"buffer", 0}, {"byteOffset", buffer_.size()}, {"byteLength", bytes}};
    if (target != NoTarget) {
        view["target"] = target;
    }
    const auto* first = static_cast<const uint8_t*>(data);
    buffer_.insert(buffer_.end(), first, first + bytes);
    bufferViews_.push_back(std::move(view));
    return static_cast<int>(bufferViews_.size()) - 1;
}

int GltfWriter::AddAccessor(Json accessor) {
    accessors_.push_back(std::move(accessor));
    return static_cast<int>(accessors_.size()) - 1;
}

int GltfWriter::AddVectors(std::span<const engine::Vector3> values, bool bounds, int target) {
    Json accessor = {{"bufferView", AddView(values.data(), values.size_bytes(), target)},
                     {"componentType", Float},
                     {"count", values.size()},
                     {"type", "VEC3"}};
    if (bounds) {
        accessor["min"] = Bounds(values, false);
        accessor["max"] = Bounds(values, true);
    }
    return AddAccessor(std::move(accessor));
}

int GltfWriter::AddIndices(std::span<const uint32_t> indices, size_t vertexCount) {
    // The width depends on the number of vertices, not on the highest index in use.
    bool narrow = Narrow(vertexCount);
    std::vector<uint8_t> bytes = IndexBytes(indices, narrow);
    return AddAccessor({{"bufferView", AddView(bytes.data(), bytes.size(), ElementArrayBuffer)},
                        {"componentType", narrow ? UnsignedShort : UnsignedInt},
                        {"count", indices.size()},
                        {"type", "SCALAR"}});
}

Json GltfWriter::AddTarget(const MorphTarget& target, int zeros) {
    const engine::Vector3 none(0.f);
    std::vector<uint32_t> moved;
    std::vector<engine::Vector3> positions;
    std::vector<engine::Vector3> normals;
    for (size_t v = 0; v < target.positions.size(); ++v) {
        // A vertex is kept when either delta is non-zero, so positions and normals can share one
        // list of indexes. Both arrays must have the same length. The loop runs upwards, which
        // gives the strictly increasing indexes that sparse accessors require.
        if (target.positions[v] != none || target.normals[v] != none) {
            moved.push_back(static_cast<uint32_t>(v));
            positions.push_back(target.positions[v]);
            normals.push_back(target.normals[v]);
        }
    }
    // A sparse block must hold at least one entry, so an empty target points both attributes at
    // the shared zero accessor.
    if (moved.empty()) {  // an accessor without data reads as zeros
        return {{"POSITION", zeros}, {"NORMAL", zeros}};
    }
    size_t count = target.positions.size();
    bool narrow = Narrow(count);
    std::vector<uint8_t> indexBytes = IndexBytes(moved, narrow);
    // glTF forbids a buffer target on the views of a sparse accessor, hence NoTarget here and for
    // the values.
    int indexView = AddView(indexBytes.data(), indexBytes.size(), NoTarget);
    auto sparse = [&](std::span<const engine::Vector3> values) {
        return Json{
            {"count", moved.size()},
            {"indices",
             {{"bufferView", indexView}, {"componentType", narrow ? UnsignedShort : UnsignedInt}}},
            {"values", {{"bufferView", AddView(values.data(), values.size_bytes(), NoTarget)}}}};
    };
    Json position = {{"componentType", Float}, {"count", count}, {"type", "VEC3"}};
    // Bounds cover all vertices, since those not listed read as zero: if one vertex rises 0.02 and
    // the rest stay, y runs from 0 to 0.02.
    position["min"] = Bounds(target.positions, false);
    position["max"] = Bounds(target.positions, true);
    position["sparse"] = sparse(positions);
    Json normal = {{"componentType", Float}, {"count", count}, {"type", "VEC3"}};
    normal["sparse"] = sparse(normals);
    // Braced lists are evaluated left to right, so the position accessor gets the lower index on
    // every compiler.
    return {{"POSITION", AddAccessor(std::move(position))},
            {"NORMAL", AddAccessor(std::move(normal))}};
}

int GltfWriter::AddMaterial(const std::string& name, const Rgba& color, Json extras) {
    Json material = {
        {"name", name},
        {"pbrMetallicRoughness",
         {{"baseColorFactor", color}, {"metallicFactor", 0.0}, {"roughnessFactor", 0.8}}},
    };
    // Without alphaMode glTF treats a material as opaque and ignores its alpha, so blending has to
    // be asked for.
    if (color[3] < 1.0) {
        material["alphaMode"] = "BLEND";
    }
    if (!extras.is_null()) {
        material["extras"] = std::move(extras);
    }
    materials_.push_back(std::move(material));
    return static_cast<int>(materials_.size()) - 1;
}

int GltfWriter::AddMesh(const std::string& name, const std::vector<Primitive>& primitives,
                        std::span<const std::string> targetNames) {
    Json list = Json::array();
    for (const Primitive& p : primitives) {
        // The braces also fix the order in the buffer: positions, normals, then indexes. The
        // material is written as given, so it must be an index from AddMaterial and not the
        // default -1.
        Json primitive = {
            {"attributes",
             {{"POSITION", AddVectors(p.positions, true, ArrayBuffer)},
              {"NORMAL", AddVectors(p.normals, false, ArrayBuffer)}}},
            {"indices", AddIndices(p.indices, p.positions.size())},
            {"material", p.material},
            {"mode", Triangles},
        };
        if (!p.targets.empty()) {
            // One per primitive, because a target's accessors must have as many elements as the
            // primitive has vertices. It has no buffer view and takes no space in the buffer.
            int zeros = AddAccessor({{"componentType", Float},
                                     {"count", p.positions.size()},
                                     {"type", "VEC3"},
                                     {"min", {0.0, 0.0, 0.0}},
                                     {"max", {0.0, 0.0, 0.0}}});
            Json targets = Json::array();
            for (const MorphTarget& target : p.targets) {
                targets.push_back(AddTarget(target, zeros));
            }
            primitive["targets"] = std::move(targets);
        }
        list.push_back(std::move(primitive));
    }
    Json mesh = {{"name", name}, {"primitives", std::move(list)}};
    // The names belong to the whole mesh, so its primitives need the same targets in the same
    // order.
    if (!targetNames.empty()) {
        mesh["extras"] = {
            {"targetNames", std::vector<std::string>(targetNames.begin(), targetNames.end())}};
    }
    meshes_.push_back(std::move(mesh));
    return static_cast<int>(meshes_.size()) - 1;
}

int GltfWriter::AddNode(const Node& node) {
    // Values equal to glTF's defaults (no mesh, zero translation, unit scale) are left out to keep
    // the file short.
    Json json = {{"name", node.name}};
    if (node.mesh >= 0) {
        json["mesh"] = node.mesh;
    }
    if (node.translation != glm::dvec3(0.0)) {
        json["translation"] = Vector(node.translation);
    }
    if (node.scale != glm::dvec3(1.0)) {
        json["scale"] = Vector(node.scale);
    }
    if (!node.children.empty()) {
        json["children"] = node.children;
    }
    if (!node.extras.is_null()) {
        json["extras"] = node.extras;
    }
    nodes_.push_back(std::move(json));
    return static_cast<int>(nodes_.size()) - 1;
}

std::string GltfWriter::Text(const std::string& sceneName, const std::vector<int>& roots) const {
    // The ordered JSON type keeps keys as inserted, which makes the text repeatable. Json::array
    // forces the one-element lists to be arrays, which bare braces would not guarantee.
    Json file = {
        {"asset", {{"version", "2.0"}, {"generator", "facesculpt make_character"}}},
        {"scene", 0},
        {"scenes", Json::array({{{"name", sceneName}, {"nodes", roots}}})},
        {"nodes", nodes_},
        {"meshes", meshes_},
        {"materials", materials_},
        {"accessors", accessors_},
        {"bufferViews", bufferViews_},
        {"buffers",
         Json::array({{{"byteLength", buffer_.size()},
                       {"uri", "data:application/octet-stream;base64," + Base64Encode(buffer_)}}})},
    };
    return file.dump(1) + "\n";
}
