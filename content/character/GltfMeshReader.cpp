/*
 * Reads one glTF mesh into an engine mesh with a sub-mesh per primitive, plus the material of
 * each. The primitives share one vertex array: a first pass appends each one's vertices, normals
 * and shifted indices and notes the span they took. A second pass goes through the morph targets
 * and uses those spans to lay each primitive's deltas in the right place. The first pass also
 * checks that every primitive has as many targets as there are names, which the second relies on.
 */
#include "content/character/GltfMeshReader.h"

#include <numeric>

namespace {

// glTF is right-handed, the engine left-handed: mirror along z.
engine::Vector3 ToEngine(engine::Vector3 v) {
    // Morph deltas take the same path, because a mirror along an axis treats offsets as it treats
    // points.
    return {v.x, v.y, -v.z};
}

// Where in the mesh's vertex array one primitive's vertices went.
struct PrimitiveSpan {
    size_t first;
    size_t count;
};

}  // namespace

std::string GltfMeshReader::Label(const tinygltf::Mesh& mesh, int index) {
    return mesh.name.empty() ? "mesh " + std::to_string(index)
                             : "mesh " + GltfFile::Quoted(mesh.name);
}

// Returns one name per morph target, in target order, or nothing for a mesh without targets. The
// names become the blend shape names, so an empty or repeated one is an error.
std::vector<std::string> GltfMeshReader::TargetNames(const tinygltf::Mesh& mesh,
                                                     const std::string& label) const {
    if (!mesh.extras.Has("targetNames")) {
        for (const tinygltf::Primitive& p : mesh.primitives) {
            if (!p.targets.empty()) {
                file_.Fail(label + " has morph targets but no names in extras.targetNames");
            }
        }
        return {};
    }
    const tinygltf::Value& list = mesh.extras.Get("targetNames");
    if (!list.IsArray()) {
        file_.Fail(label + ": extras.targetNames is not an array of names");
    }
    std::vector<std::string> names;
    // Maps each name to its first index, which the error about a repeat quotes.
    std::map<std::string, size_t> seen;
    for (size_t i = 0; i < list.ArrayLen(); ++i) {
        const tinygltf::Value& item = list.Get(static_cast<int>(i));
        std::string where = label + ": extras.targetNames[" + std::to_string(i) + "]";
        if (!item.IsString()) {
            file_.Fail(where + " is not a string");
        }
        const std::string& name = item.Get<std::string>();
        if (name.empty()) {
            file_.Fail(where + " is empty; every morph target needs a name");
        }
        auto [earlier, added] = seen.emplace(name, i);
        if (!added) {
            file_.Fail(where + " repeats the name " + GltfFile::Quoted(name) + " of target " +
                       std::to_string(earlier->second));
        }
        names.push_back(name);
    }
    return names;
}

// A negative wanted skips the exact count and leaves just the upper limit. The shapes listed in
// the message add up to 2 * 8 + 1 + 5 = 22.
void GltfMeshReader::CheckTargetCount(size_t count, int wanted, const std::string& label) const {
    if (wanted >= 0 && count != static_cast<size_t>(wanted)) {
        file_.Fail(label + " has " + std::to_string(count) + " morph targets; it needs " +
                   std::to_string(wanted) +
                   ": a width and a height for each of the eight face parts, the win "
                   "expression and the five face-animator shapes");
    }
    if (count > MaxTargets) {
        file_.Fail(label + " has " + std::to_string(count) + " morph targets; at most " +
                   std::to_string(MaxTargets) + " are read");
    }
}

// Returns the accessor index of an attribute after checking that it has one element per vertex. It
// serves base attributes and morph targets alike; for the latter, the equal counts keep the writes
// inside the primitive's span.
int GltfMeshReader::Attribute(const std::map<std::string, int>& attributes, const std::string& name,
                              size_t vertexCount, const std::string& what) const {
    auto found = attributes.find(name);
    if (found == attributes.end()) {
        file_.Fail(what + " has no " + name);
    }
    size_t count = accessors_.Count(found->second, name + " of " + what);
    if (count != vertexCount) {
        file_.Fail(what + ": its " + name + " has " + std::to_string(count) + " elements for " +
                   std::to_string(vertexCount) + " vertices");
    }
    return found->second;
}

std::shared_ptr<engine::Material> GltfMeshReader::MaterialOf(const tinygltf::Primitive& primitive,
                                                             const std::string& what) const {
    if (primitive.material < 0) {  // glTF's default material: plain white
        // Made anew for each such primitive, so these materials are neither shared nor in the
        // file's list.
        auto material = std::make_shared<engine::Material>("Default");
        material->SetColor("_Color", engine::Color::White());
        return material;
    }
    if (static_cast<size_t>(primitive.material) >= materials_.size()) {
        file_.Fail(what + " names material " + std::to_string(primitive.material) +
                   ", but the file has " + std::to_string(materials_.size()));
    }
    return materials_[static_cast<size_t>(primitive.material)];
}

// meshIndex must be valid, as it is used unchecked. Entry i of the returned materials belongs to
// sub-mesh i, since both follow the order of the primitives.
GltfMeshReader::Result GltfMeshReader::Read(int meshIndex, int targetCount) const {
    const tinygltf::Mesh& source = file_.Model().meshes[static_cast<size_t>(meshIndex)];
    const std::string label = Label(source, meshIndex);
    const auto& primitives = source.primitives;
    if (primitives.empty() || primitives.size() > 256) {
        file_.Fail(label + " has " + std::to_string(primitives.size()) +
                   " primitives; a mesh needs 1 to 256");
    }
    const std::vector<std::string> names = TargetNames(source, label);
    CheckTargetCount(names.size(), targetCount, label);

    Result result;
    std::vector<engine::Vector3> vertices;
    std::vector<engine::Vector3> normals;
    std::vector<std::vector<uint32_t>> triangles;
    std::vector<PrimitiveSpan> spans;
    for (size_t i = 0; i < primitives.size(); ++i) {
        const tinygltf::Primitive& p = primitives[i];
        const std::string what = "primitive " + std::to_string(i) + " of " + label;
        if (p.mode != TINYGLTF_MODE_TRIANGLES) {
            file_.Fail(what + " is not a triangle list (mode " + std::to_string(p.mode) + ")");
        }
        // The second pass reads targets[t] of every primitive for every name, so the counts must
        // agree here.
        if (p.targets.size() != names.size()) {
            file_.Fail(what + " has " + std::to_string(p.targets.size()) +
                       " morph targets, but extras.targetNames names " +
                       std::to_string(names.size()));
        }
        auto position = p.attributes.find("POSITION");
        if (position == p.attributes.end()) {
            file_.Fail(what + " has no POSITION");
        }
        const size_t count = accessors_.Count(position->second, "POSITION of " + what);
        // Where this primitive starts in the shared array; it must be taken before its vertices
        // are appended.
        const size_t first = vertices.size();
        // Here the limit holds for the whole mesh, not for one accessor. It also keeps the shifted
        // indices far below the range of uint32_t.
        if (first + count > GltfAccessorReader::MaxElements) {
            file_.Fail(label + " has more than " + std::to_string(GltfAccessorReader::MaxElements) +
                       " vertices");
        }
        for (engine::Vector3 v : accessors_.Vectors(position->second, "POSITION of " + what)) {
            vertices.push_back(ToEngine(v));
        }
        int normal = Attribute(p.attributes, "NORMAL", count, what);
        for (engine::Vector3 n : accessors_.Vectors(normal, "NORMAL of " + what)) {
            normals.push_back(ToEngine(n));
        }
        // Sized for a primitive without indices, whose vertices are taken in order from 0 to count
        // - 1; an indexed one replaces the whole vector.
        std::vector<uint32_t> indices(count);
        if (p.indices >= 0) {
            indices = accessors_.Indices(p.indices, "indices of " + what);
        } else {
            std::iota(indices.begin(), indices.end(), 0u);
        }
        if (indices.size() % 3 != 0) {
            file_.Fail(what + " has " + std::to_string(indices.size()) +
                       " indices, not a multiple of 3");
        }
        // An index counts from the primitive's own first vertex, so it is checked against that
        // primitive's count before the shift. If the first primitive has 100 vertices, index 5 of
        // the second becomes 105.
        for (size_t k = 0; k < indices.size(); ++k) {
            if (indices[k] >= count) {
                file_.Fail(what + ": index " + std::to_string(indices[k]) + " at position " +
                           std::to_string(k) + " is not below its " + std::to_string(count) +
                           " vertices");
            }
            indices[k] += static_cast<uint32_t>(first);
        }
        triangles.push_back(std::move(indices));
        spans.push_back({first, count});
        result.materials.push_back(MaterialOf(p, what));
    }

    result.mesh = std::make_shared<engine::Mesh>(source.name);
    result.mesh->SetVertices(vertices);
    result.mesh->SetNormals(normals);
    result.mesh->SetSubMeshCount(static_cast<int>(primitives.size()));
    for (size_t i = 0; i < triangles.size(); ++i) {
        result.mesh->SetTriangles(std::move(triangles[i]), static_cast<int>(i));
    }
    std::vector<engine::Vector3> deltas(vertices.size());
    std::vector<engine::Vector3> normalDeltas(vertices.size());
    for (size_t t = 0; t < names.size(); ++t) {
        // Cleared for each target, or a primitive that leaves an attribute out would keep the
        // previous target's deltas. A zero delta leaves the vertex where it is.
        std::fill(deltas.begin(), deltas.end(), engine::Vector3(0.f));
        std::fill(normalDeltas.begin(), normalDeltas.end(), engine::Vector3(0.f));
        for (size_t i = 0; i < primitives.size(); ++i) {
            const std::map<std::string, int>& target = primitives[i].targets[t];
            const std::string what = "morph target " + std::to_string(t) + " of primitive " +
                                     std::to_string(i) + " of " + label;
            // Other target attributes, such as TANGENT, are not read.
            for (auto [name, into] :
                 {std::pair{"POSITION", &deltas}, std::pair{"NORMAL", &normalDeltas}}) {
                if (target.count(name) == 0) {
                    continue;  // a target may leave an attribute alone
                }
                int accessor = Attribute(target, name, spans[i].count, what);
                std::vector<engine::Vector3> values =
                    accessors_.Vectors(accessor, std::string(name) + " of " + what);
                for (size_t v = 0; v < values.size(); ++v) {
                    (*into)[spans[i].first + v] = ToEngine(values[v]);
                }
            }
        }
        // Added in target order, so blend shape t is morph target t; CharacterModelReader compares
        // face and outline by that index.
        result.mesh->AddBlendShape(names[t], deltas, normalDeltas);
    }
    return result;
}
