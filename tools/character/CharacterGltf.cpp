#include "tools/character/CharacterGltf.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "tools/character/BodyModel.h"
#include "tools/character/FaceMorphs.h"
#include "tools/character/GltfWriter.h"
#include "tools/character/HeadModel.h"

namespace {

using Json = nlohmann::ordered_json;

// Every number is rounded to a multiple of 2^-16 (15 micrometres): exact in float and double,
// so the file does not depend on the last bits of the maths library.
double Rounded(double value) {
    return std::round(value * 65536.0) / 65536.0;
}

glm::dvec3 Rounded(glm::dvec3 v) {
    return {Rounded(v.x), Rounded(v.y), Rounded(v.z)};
}

engine::Vector3 Stored(glm::dvec3 v) {
    return engine::Vector3(Rounded(v));
}

struct MaterialSpec {
    const char* name;
    GltfWriter::Rgba color;
    const char* shader;  // nullptr: the standard lit one
};

GltfWriter::Rgba Opaque(const CharacterLook::Rgb& rgb) {
    return {rgb[0], rgb[1], rgb[2], 1.0};
}

// "SpriteMask" fills every outline slot that shows no outline; "Outline" is the look the
// outline switchers put in, with its "_OutlineColor".
std::array<MaterialSpec, 11> Materials(const CharacterLook& look) {
    return {{
        {"Skin", Opaque(look.skin), nullptr},
        {"SpriteMask", {1.0, 1.0, 1.0, 0.0}, "SpriteMask"},
        {"EyeWhite", {0.97, 0.97, 0.97, 1.0}, nullptr},
        {"Iris", Opaque(look.iris), nullptr},
        {"Lips", Opaque(look.lips), nullptr},
        {"Brows", Opaque(look.brows), nullptr},
        {"Hair", Opaque(look.hair), nullptr},
        {"Shirt", Opaque(look.shirt), nullptr},
        {"Trousers", Opaque(look.trousers), nullptr},
        {"Shoes", Opaque(look.shoes), nullptr},
        {"Outline", {1.0, 0.85, 0.2, 1.0}, "Outline"},
    }};
}

// Every look has its materials in the same order.
int MaterialIndex(std::string_view name) {
    const std::array<MaterialSpec, 11> materials = Materials(CharacterLook{});
    auto found = std::find_if(materials.begin(), materials.end(),
                              [&](const MaterialSpec& m) { return name == m.name; });
    return static_cast<int>(found - materials.begin());
}

void AddMaterials(GltfWriter& writer, const CharacterLook& look) {
    for (const MaterialSpec& m : Materials(look)) {
        Json extras;
        if (m.shader) {
            extras["shader"] = m.shader;
        }
        if (std::string_view(m.name) == "Outline") {
            extras["colors"] = {{"_OutlineColor", m.color}};
        }
        writer.AddMaterial(m.name, m.color, std::move(extras));
    }
}

// One sub-mesh of a head mesh: its material and the features it is made of, or with
// `outline` what shows of them (HeadModel::ShownPiece), for an outline to ring.
struct Slot {
    const char* material;
    std::vector<Feature> features;
    bool outline = false;
};

// The face. Slots 1 to 5 are the outline slots of the reference face's outline switcher
// (part 0 -> 1, 1 -> 3, 2 -> 2, 3 -> 5, 4 -> 4, parts 5 to 7 -> 2), so the reference face can
// share this mesh; an outline slot holds a copy of its feature, which the outline rings.
std::vector<Slot> FaceSlots() {
    return {
        {"Skin", {Feature::Head, Feature::LeftEar, Feature::RightEar, Feature::Nose}},
        {"SpriteMask", {Feature::Lips}, true},
        {"SpriteMask", {Feature::RightEye}, true},
        {"SpriteMask", {Feature::LeftEye}, true},
        {"SpriteMask", {Feature::LeftBrow}, true},
        {"SpriteMask", {Feature::RightBrow}, true},
        {"EyeWhite", {Feature::LeftEye, Feature::RightEye}},
        {"Iris", {Feature::LeftIris, Feature::RightIris}},
        {"Lips", {Feature::Lips}},
        {"Brows", {Feature::LeftBrow, Feature::RightBrow}},
        {"Hair", {Feature::Hair}},
    };
}

// Copies of the features, ringed by the outline material, in the slots of the character's
// outline switcher: part 0 -> 3, 1 -> 6, 2 -> 4, 3 -> 8, 4 -> 9, 5 -> 1, 6 -> 5, 7 -> 2; 0 the
// whole head and 7 the hair. The parts of a pair move together, so the slot of either holds
// both features: selecting the eyes rings both eyes.
std::vector<Slot> OutlineSlots() {
    const std::vector<Feature> eyes{Feature::LeftEye, Feature::RightEye};
    const std::vector<Feature> brows{Feature::RightBrow, Feature::LeftBrow};
    const std::vector<Feature> ears{Feature::RightEar, Feature::LeftEar};
    const std::vector<std::vector<Feature>> slots{
        {Feature::Head}, ears,  {Feature::Nose}, {Feature::Lips}, eyes, ears, eyes,
        {Feature::Hair}, brows, brows,
    };
    std::vector<Slot> outline;
    for (const std::vector<Feature>& features : slots) {
        outline.push_back({"SpriteMask", features, true});
    }
    return outline;
}

// Adds the surface's vertices with these normals, and its triangles.
void AppendSurface(GltfWriter::Primitive& primitive, const Surface& surface,
                   const std::vector<glm::dvec3>& normals) {
    const auto first = static_cast<uint32_t>(primitive.positions.size());
    for (size_t v = 0; v < surface.positions.size(); ++v) {
        primitive.positions.push_back(Stored(surface.positions[v]));
        primitive.normals.push_back(Stored(normals[v]));
    }
    for (uint32_t index : surface.triangles) {
        primitive.indices.push_back(first + index);
    }
}

// `surface` with every vertex moved as shape `shape` moves the piece; whether any moved.
bool Moved(int shape, const FeaturePiece& piece, const Surface& surface,
           std::vector<glm::dvec3>& moved) {
    moved = surface.positions;
    bool moves = false;
    for (glm::dvec3& p : moved) {
        glm::dvec3 d = FaceMorphs::Displacement(shape, piece, p);
        moves = moves || d != glm::dvec3(0.0);
        p += d;
    }
    return moves;
}

// Adds a piece of the head with its deltas for every face shape.
void AppendPiece(GltfWriter::Primitive& primitive, const FeaturePiece& piece) {
    const Surface& surface = piece.surface;
    const Surface& shading = piece.normalsOf ? *piece.normalsOf : surface;
    const std::vector<glm::dvec3> normals = shading.Normals();
    AppendSurface(primitive, surface, normals);
    primitive.targets.resize(FaceMorphs::Count);
    std::vector<glm::dvec3> moved;
    std::vector<glm::dvec3> movedShading;
    for (int shape = 0; shape < FaceMorphs::Count; ++shape) {
        GltfWriter::MorphTarget& target = primitive.targets[static_cast<size_t>(shape)];
        const bool moves = Moved(shape, piece, surface, moved);
        std::vector<glm::dvec3> movedNormals = normals;
        if (moves) {
            Moved(shape, piece, shading, movedShading);
            movedNormals = shading.Normals(movedShading);
        }
        for (size_t v = 0; v < moved.size(); ++v) {
            target.positions.push_back(Stored(moved[v]) - Stored(surface.positions[v]));
            target.normals.push_back(Stored(movedNormals[v]) - Stored(normals[v]));
        }
    }
}

int AddHeadMesh(GltfWriter& writer, const HeadModel& head, const std::string& name,
                const std::vector<Slot>& slots) {
    std::vector<GltfWriter::Primitive> primitives;
    for (const Slot& slot : slots) {
        GltfWriter::Primitive& primitive = primitives.emplace_back();
        primitive.material = MaterialIndex(slot.material);
        for (Feature feature : slot.features) {
            AppendPiece(primitive, slot.outline ? head.ShownPiece(feature) : head.Piece(feature));
        }
    }
    std::vector<std::string> names(FaceMorphs::Names().begin(), FaceMorphs::Names().end());
    return writer.AddMesh(name, primitives, names);
}

GltfWriter::Primitive BodyPrimitive(const Surface& surface, const char* material) {
    GltfWriter::Primitive primitive;
    AppendSurface(primitive, surface, surface.Normals());
    primitive.material = MaterialIndex(material);
    return primitive;
}

int AddBodyMesh(GltfWriter& writer) {
    BodyModel body = BodyModel::Build();
    return writer.AddMesh(
        "Body",
        {BodyPrimitive(body.skin, "Skin"), BodyPrimitive(body.shirt, "Shirt"),
         BodyPrimitive(body.trousers, "Trousers"), BodyPrimitive(body.shoes, "Shoes")},
        {});
}

// The parts with a touch zone and a face line, in face-line order, and their names.
struct ZonePart {
    int part;
    const char* name;
};
constexpr std::array<ZonePart, 5> ZoneParts = {{
    {0, "Lips"},
    {1, "Eyes"},
    {3, "EyeBrows"},
    {5, "Ears"},
    {7, "Nouse"},
}};

struct Box {
    glm::dvec3 min{1e9};
    glm::dvec3 max{-1e9};
};

// Where the features of a zone's part, and of its twin when `withTwin`, reach with both shapes
// of the part at `share` of their full weight.
Box PartBounds(const HeadModel& head, int part, double share, bool withTwin) {
    Box box;
    bool headsPair = part == 1 || part == 3 || part == 5;
    for (int p : {part, headsPair && withTwin ? part + 1 : part}) {
        for (const FeaturePiece& piece : head.Pieces()) {
            if (!FaceMorphs::PartMoves(p, piece.feature)) {
                continue;
            }
            for (glm::dvec3 v : piece.surface.positions) {
                v += share * (FaceMorphs::Displacement(2 * p, piece, v) +
                              FaceMorphs::Displacement(2 * p + 1, piece, v));
                box.min = glm::min(box.min, v);
                box.max = glm::max(box.max, v);
            }
        }
    }
    return box;
}

// A zone's box covers its features at half weight and reaches out in front of them, where a
// finger's ray comes from.
GltfWriter::Node ZoneNode(const HeadModel& head, const ZonePart& zone) {
    Box box = PartBounds(head, zone.part, 0.5, true);
    const double margin = 0.008;
    glm::dvec3 min = box.min - glm::dvec3(margin, margin, 0.0);
    glm::dvec3 max = box.max + glm::dvec3(margin, margin, 0.02);
    GltfWriter::Node node;
    node.name = std::string("Zone_") + zone.name;
    node.translation = Rounded((min + max) / 2.0);
    node.scale = Rounded(max - min);
    node.extras = {{"zone", zone.part}};
    return node;
}

// A face line is a flat frame just in front of its feature, around every shape it takes. A
// pair's line frames the pair's first feature only; the character mirrors it onto the twin
// (one frame around both ears would lie behind the head and stick out on both sides).
GltfWriter::Node FaceLineNode(const HeadModel& head, const ZonePart& zone, int line) {
    Box box = PartBounds(head, zone.part, 1.0, false);
    const double margin = 0.005;
    glm::dvec3 min = box.min - glm::dvec3(margin, margin, 0.0);
    glm::dvec3 max = box.max + glm::dvec3(margin, margin, 0.0);
    GltfWriter::Node node;
    node.name = std::string("FaceLine_") + zone.name;
    node.translation =
        Rounded(glm::dvec3((min.x + max.x) / 2.0, (min.y + max.y) / 2.0, max.z + 0.003));
    node.scale = Rounded(glm::dvec3(max.x - min.x, max.y - min.y, 0.002));
    node.extras = {{"faceLine", line}};
    return node;
}

}  // namespace

std::string MakeCharacterGltf(const CharacterLook& look) {
    GltfWriter writer;
    AddMaterials(writer, look);
    HeadModel head(look);
    int faceMesh = AddHeadMesh(writer, head, "Face", FaceSlots());
    int outlineMesh = AddHeadMesh(writer, head, "FaceOutline", OutlineSlots());
    int bodyMesh = AddBodyMesh(writer);

    GltfWriter::Node outline;
    outline.name = "FaceOutline";
    outline.mesh = outlineMesh;
    GltfWriter::Node face;
    face.name = "Face";
    face.mesh = faceMesh;
    face.translation = Rounded(BodyModel::HeadCentre);
    face.children.push_back(writer.AddNode(outline));
    for (const ZonePart& zone : ZoneParts) {
        face.children.push_back(writer.AddNode(ZoneNode(head, zone)));
    }
    for (size_t line = 0; line < ZoneParts.size(); ++line) {
        face.children.push_back(
            writer.AddNode(FaceLineNode(head, ZoneParts[line], static_cast<int>(line))));
    }
    GltfWriter::Node body;
    body.name = "Body";
    body.mesh = bodyMesh;
    body.children.push_back(writer.AddNode(face));
    GltfWriter::Node root;
    root.name = "Character";
    root.children.push_back(writer.AddNode(body));
    return writer.Text("Character", {writer.AddNode(root)});
}
