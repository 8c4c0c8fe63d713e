/*
 * Checks the shipped character, once loaded, against the order and indices that CharacterLayout
 * sets: blend shapes, material slots, zones, face lines and the directions of the axes. Features
 * are located by the vertices their blend shapes move, so the placements are tested against the
 * geometry itself and not against stored coordinates.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "ShippedCharacter.h"
#include "content/character/CharacterLayout.h"

namespace {

using engine::Vector3;

// The position in this list is the shape's index. The first sixteen are width and height pairs, so
// part p has its width at 2 * p and its height at 2 * p + 1: part 3 is the right eyebrow, at 6 and
// 7. Six expressions follow, from 16 to 21. The spelling must match the file's.
constexpr std::array<const char*, 22> ShapeNames = {
    "Lips_Width",
    "Lips_Height",
    "LeftEye_Width",
    "LeftEye_Height",
    "RightEye_Width",
    "RightEye_Height",
    "RightEyeBrow_Width",
    "RightEyeBrow_Height",
    "LeftEyeBrow_Width",
    "LeftEyeBrow_Height",
    "RightEar_Width",
    "RightEar_Height",
    "LeftEar_Width",
    "LeftEar_Height",
    "Nouse_Width",
    "Nouse_Height",
    "Win",
    "Smile",
    "EyesRight",
    "EyesLeft",
    "Blink",
    "Sad",
};

// The mean of the face's vertices that a blend shape moves.
Vector3 CentreOfMoved(const engine::Mesh& mesh, int shape) {
    const engine::BlendShape& s = mesh.GetBlendShape(shape);
    Vector3 sum(0.f);
    int count = 0;
    for (const engine::BlendShapeRun& run : s.Runs()) {
        for (uint32_t i = 0; i < run.vertexCount; ++i) {
            // A run can include vertices the shape leaves in place, and counting those would pull
            // the mean away from the feature.
            if (s.DeltaVertices()[run.deltaOffset + i] != Vector3(0.f)) {
                sum += mesh.Vertices()[run.firstVertex + i];
                ++count;
            }
        }
    }
    // A shape that moves nothing gives 0 / 0, which is not a number. Every comparison with it is
    // false, so the checks that use the result fail.
    return sum / static_cast<float>(count);
}

// `scale` is the full length of each side, so half of it reaches each way from the centre. The
// edge counts as inside, and the box's rotation is not considered.
bool Inside(Vector3 point, const NamedPlacement& box) {
    Vector3 offset = glm::abs(point - box.position);
    return offset.x <= box.scale.x / 2 && offset.y <= box.scale.y / 2 &&
           offset.z <= box.scale.z / 2;
}

TEST(ShippedCharacter, FaceHasTheTwentyTwoShapesInLayoutOrder) {
    const CharacterModel& model = ShippedCharacter();
    // The outline must have the same shapes at the same indices, so that one index means the same
    // shape on both meshes.
    for (const engine::Mesh* mesh : {model.face.mesh.get(), model.faceOutline.mesh.get()}) {
        ASSERT_EQ(mesh->BlendShapeCount(), CharacterLayout::BlendShapeCount) << mesh->Name();
        for (int i = 0; i < mesh->BlendShapeCount(); ++i) {
            EXPECT_EQ(mesh->GetBlendShapeName(i), ShapeNames[static_cast<size_t>(i)])
                << mesh->Name() << " shape " << i;
        }
    }
    EXPECT_EQ(model.face.mesh->GetBlendShapeName(CharacterLayout::WinBlendShape), "Win");
    EXPECT_EQ(model.body.mesh->BlendShapeCount(), 0);
}

TEST(ShippedCharacter, SlotsHoldTheFaceMaterialsAndMaskedOutlineSlots) {
    const CharacterModel& model = ShippedCharacter();
    auto names = [](const CharacterMesh& mesh) {
        std::vector<std::string> list;
        for (const auto& material : mesh.materials) {
            list.push_back(material->Name());
        }
        return list;
    };
    std::vector<std::string> masks(5, "SpriteMask");
    std::vector<std::string> face = {"Skin"};
    // One skin slot, five masks and five more materials make the eleven sub-meshes expected below.
    face.insert(face.end(), masks.begin(), masks.end());
    face.insert(face.end(), {"EyeWhite", "Iris", "Lips", "Brows", "Hair"});
    EXPECT_EQ(names(model.face), face);
    EXPECT_EQ(names(model.faceOutline), std::vector<std::string>(10, "SpriteMask"));
    EXPECT_EQ(names(model.body), (std::vector<std::string>{"Skin", "Shirt", "Trousers", "Shoes"}));
    EXPECT_EQ(model.face.mesh->SubMeshCount(), 11);
    EXPECT_EQ(model.faceOutline.mesh->SubMeshCount(), 10);
    // Slots share the file's materials, so a colour change shows on every slot.
    EXPECT_EQ(model.face.materials[1], model.FindMaterial("SpriteMask"));
    EXPECT_EQ(model.FindMaterial("SpriteMask")->ShaderName(), "SpriteMask");

    std::shared_ptr<engine::Material> outline = model.FindMaterial("Outline");
    ASSERT_NE(outline, nullptr);
    EXPECT_EQ(outline->ShaderName(), "Outline");
    EXPECT_EQ(outline->GetColor("_OutlineColor"), (engine::Color{1.f, 0.85f, 0.2f, 1.f}));
    EXPECT_EQ(model.FindMaterial("Skin")->GetColor("_Color"),
              (engine::Color{1.f, 0.8f, 0.66f, 1.f}));
    // An unknown name gives null, not an exception.
    EXPECT_EQ(model.FindMaterial("Nothing"), nullptr);
}

TEST(ShippedCharacter, ZonesAndFaceLinesSitOnTheirParts) {
    const CharacterModel& model = ShippedCharacter();
    ASSERT_EQ(model.zones.size(), 5u);
    ASSERT_EQ(model.faceLines.size(), 5u);
    const engine::Mesh& face = *model.face.mesh;
    for (size_t z = 0; z < model.zones.size(); ++z) {
        const NamedPlacement& zone = model.zones[z];
        const NamedPlacement& line = model.faceLines[z];
        int part = CharacterLayout::ZoneParts[z];
        SCOPED_TRACE(zone.name);
        EXPECT_EQ(zone.index, part);
        EXPECT_EQ(line.index, static_cast<int>(z));
        const bool pair = CharacterLayout::HeadsPair(part);
        // A pair's zone must hold both features, `part` and the one after it. For a single feature
        // both entries are the same, so it is simply checked twice.
        for (int p : {part, pair ? part + 1 : part}) {
            Vector3 centre = CentreOfMoved(face, 2 * p);
            EXPECT_TRUE(Inside(centre, zone)) << "part " << p;
            // A pair's line frames its first feature; the twin's frame is its mirror image.
            const float x = p == part ? centre.x : -centre.x;
            // The line's own z is used, so only x and y are tested against the frame.
            Vector3 flat = {x, centre.y, line.position.z};
            EXPECT_TRUE(Inside(flat, line)) << "part " << p;
        }
        if (pair) {  // one feature, not the pair: the frame stays on its side of the face
            // The frame's inner edge is at |x| less half its width, so this keeps it from reaching
            // the middle of the face at x = 0.
            EXPECT_GT(std::abs(line.position.x), line.scale.x / 2.f);
        }
    }
    EXPECT_EQ(model.zones[0].name, "Zone_Lips");
    EXPECT_EQ(model.faceLines[4].name, "FaceLine_Nouse");
}

TEST(ShippedCharacter, PlacementsAreInEngineSpaceWithTheFaceLookingAlongMinusZ) {
    const CharacterModel& model = ShippedCharacter();
    EXPECT_EQ(model.body.placement.name, "Body");
    EXPECT_EQ(model.body.placement.position, Vector3(0.f));
    EXPECT_NEAR(model.face.placement.position.y, 1.42f, 1e-4f);
    EXPECT_EQ(model.face.placement.position.x, 0.f);
    EXPECT_EQ(model.face.placement.position.z, 0.f);
    EXPECT_EQ(model.faceOutline.placement.position, Vector3(0.f));
    // The nose is in front of the head's centre, towards a camera looking along +z.
    EXPECT_LT(model.zones[4].position.z, -0.1f);
    // Shape 14 is 2 * 7, the width of the nose, and shape 2 below is 2 * 1, the width of the left
    // eye.
    EXPECT_LT(CentreOfMoved(*model.face.mesh, 14).z, -0.1f);
    // The character's left eye is on its left, +x.
    EXPECT_GT(CentreOfMoved(*model.face.mesh, 2).x, 0.03f);
}

}  // namespace
