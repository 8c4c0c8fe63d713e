/*
 * Applies the shipped face's blend shapes at full weight and measures which vertices move, how far
 * and in which direction. MorphWith collects the moved vertices before and after, ExtentOf reduces
 * them to boxes, and ZoneOf supplies the region a feature must stay within. The first test covers
 * the width and height shapes of each part, the others the blink, glance and mouth expressions. A
 * weight stays set until the mesh is assigned again, so tests that measure several shapes reassign
 * it before each one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <span>
#include <vector>

#include "ShippedCharacter.h"
#include "engine/core/Engine.h"
#include "engine/render/Render.h"

namespace {

using engine::Vector3;

// The face morphed with one shape at 100 against the face at rest.
class FaceMorph : public ::testing::Test {
protected:
    // Must stay the first member: members are built in declaration order, and the face object
    // below is created in its initialiser.
    engine::World world;
    engine::SkinnedMeshRenderer& skin =
        engine::GameObject::Create("Face").AddComponent<engine::SkinnedMeshRenderer>();
    const CharacterModel& model = ShippedCharacter();

    void SetUp() override { skin.SetSharedMesh(model.face.mesh); }

    struct Moved {
        std::vector<Vector3> from;  // the vertices the shape moved, at rest
        std::vector<Vector3> to;    // the same, morphed
    };
    // Leaves the shape at 100. Without a SetSharedMesh in between, a second call would measure
    // both shapes added together.
    Moved MorphWith(int shape) {
        skin.SetBlendShapeWeight(shape, 100.f);
        std::span<const Vector3> morphed = skin.MorphedVertices();
        std::span<const Vector3> rest = model.face.mesh->Vertices();
        Moved moved;
        for (size_t v = 0; v < rest.size(); ++v) {
            // Compared exactly, so even the smallest movement counts. `from` and `to` grow
            // together, and equal indices mean the same vertex.
            if (morphed[v] != rest[v]) {
                moved.from.push_back(rest[v]);
                moved.to.push_back(morphed[v]);
            }
        }
        return moved;
    }
};

// Starts inside out, so the first point sets both corners. With no points it stays that way and
// Size() is negative.
struct Extent {
    Vector3 min{1e9f};
    Vector3 max{-1e9f};
    Vector3 Size() const { return max - min; }
};

Extent ExtentOf(const std::vector<Vector3>& points) {
    Extent e;
    for (const Vector3& p : points) {
        e.min = glm::min(e.min, p);
        e.max = glm::max(e.max, p);
    }
    return e;
}

// The zone box a part is selected by: its own, or its pair head's (zones go by part).
const NamedPlacement& ZoneOf(const CharacterModel& model, int part) {
    // Relies on zones being sorted by index, with the first at or below `part`. For part 2 and
    // zones 0, 1, 3, 5, 7 the search stops at 3, and one step back gives zone 1, the head of the
    // eye pair. For part 7 it runs to the end and steps back to 7.
    auto after = std::find_if(model.zones.begin(), model.zones.end(),
                              [&](const NamedPlacement& zone) { return zone.index > part; });
    return *(after - 1);
}

struct PartCase {
    int part;
    const char* name;
    int side;  // +1 on the character's left (+x), -1 on its right, 0 across the middle
};

// FaceMorph already brings the test base class, so only the parameter interface is added.
class PartMorph : public FaceMorph, public ::testing::WithParamInterface<PartCase> {};

TEST_P(PartMorph, WidthMovesOnlyThatFeatureHorizontallyAndHeightVertically) {
    const PartCase& c = GetParam();
    const NamedPlacement& zone = ZoneOf(model, c.part);
    for (bool width : {true, false}) {
        SCOPED_TRACE(width ? "width" : "height");
        skin.SetSharedMesh(model.face.mesh);  // every weight back to 0
        // Shapes come in pairs by part, width then height: part 1 has shapes 2 and 3, part 7 has
        // 14 and 15.
        Moved moved = MorphWith(2 * c.part + (width ? 0 : 1));
        // Stops here if hardly anything moved, as the loop below would then prove nothing.
        ASSERT_GT(moved.from.size(), 50u);
        for (size_t v = 0; v < moved.from.size(); ++v) {
            Vector3 delta = moved.to[v] - moved.from[v];
            if (width) {
                // Depth is left unchecked for width, which may follow the curve of the face;
                // height must leave both other axes untouched.
                EXPECT_EQ(delta.y, 0.f);
            } else {
                EXPECT_EQ(delta.x, 0.f);
                EXPECT_EQ(delta.z, 0.f);
            }
            // Only the feature moves: inside its zone, on its own side of the face.
            Vector3 offset = glm::abs(moved.from[v] - zone.position);
            // The zone's scale is its full size, so half of it reaches from the centre to an edge.
            EXPECT_LE(offset.x, zone.scale.x / 2);
            EXPECT_LE(offset.y, zone.scale.y / 2 + 0.01f);
            if (c.side != 0) {
                // Positive only when x and the side share a sign, so a vertex on the midline fails
                // too.
                EXPECT_GT(moved.from[v].x * static_cast<float>(c.side), 0.f);
            }
        }
        // The boxes are compared along x for width and y for height. min + max is twice the
        // centre, so the last tolerance of 0.002 lets the centre drift by 0.001.
        Extent rest = ExtentOf(moved.from);
        Extent morphed = ExtentOf(moved.to);
        int grows = width ? 0 : 1;
        int keeps = width ? 1 : 0;
        EXPECT_GT(morphed.Size()[grows], 1.5f * rest.Size()[grows]);
        EXPECT_FLOAT_EQ(morphed.Size()[keeps], rest.Size()[keeps]);
        // About its centre: the middle stays where it was.
        EXPECT_NEAR((morphed.min + morphed.max)[grows], (rest.min + rest.max)[grows], 0.002f);
    }
}

// The order of sides differs between pairs: the left eye comes before the right, but the right
// brow and ear come before the left.
INSTANTIATE_TEST_SUITE_P(ShippedCharacter, PartMorph,
                         ::testing::Values(PartCase{0, "Lips", 0}, PartCase{1, "LeftEye", 1},
                                           PartCase{2, "RightEye", -1},
                                           PartCase{3, "RightEyeBrow", -1},
                                           PartCase{4, "LeftEyeBrow", 1},
                                           PartCase{5, "RightEar", -1}, PartCase{6, "LeftEar", 1},
                                           PartCase{7, "Nouse", 0}),
                         [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

TEST_F(FaceMorph, BlinkClosesTheEyesAndGlancesTurnThemSideways) {
    // Part 1 heads the eye pair, so this zone spans both eyes.
    const NamedPlacement& eyes = ZoneOf(model, 1);
    Moved blink = MorphWith(model.face.mesh->GetBlendShapeIndex("Blink"));
    // The moved vertices must flatten to under 15% of their height at rest.
    EXPECT_LT(ExtentOf(blink.to).Size().y, 0.15f * ExtentOf(blink.from).Size().y);
    for (const Vector3& v : blink.from) {
        EXPECT_LE(std::abs(v.y - eyes.position.y), eyes.scale.y / 2);
    }
    // The character's right is -x, as in PartCase.
    for (auto [name, direction] : {std::pair{"EyesRight", -1.f}, std::pair{"EyesLeft", 1.f}}) {
        skin.SetSharedMesh(model.face.mesh);
        Moved glance = MorphWith(model.face.mesh->GetBlendShapeIndex(name));
        ASSERT_FALSE(glance.from.empty()) << name;
        for (size_t v = 0; v < glance.from.size(); ++v) {
            // Irises only: the eyeballs' fronts, turned towards the character's side.
            EXPECT_LE(std::abs(glance.from[v].y - eyes.position.y), eyes.scale.y / 2) << name;
        }
        // The box's lower x edge stands for the whole movement. A shift of -0.01 to the right
        // times -1 gives 0.01, so one threshold serves both directions.
        float shift = ExtentOf(glance.to).min.x - ExtentOf(glance.from).min.x;
        EXPECT_GT(shift * direction, 0.005f) << name;
    }
}

TEST_F(FaceMorph, SmileAndWinLiftTheMouthCornersAndSadDropsThem) {
    const NamedPlacement& lips = model.zones[0];
    for (auto [name, up] :
         {std::pair{"Smile", true}, std::pair{"Win", true}, std::pair{"Sad", false}}) {
        skin.SetSharedMesh(model.face.mesh);
        Moved moved = MorphWith(model.face.mesh->GetBlendShapeIndex(name));
        float strongest = 0.f;
        for (size_t v = 0; v < moved.from.size(); ++v) {
            bool onLips = std::abs(moved.from[v].y - lips.position.y) <= lips.scale.y / 2;
            // Leaves out the middle of the mouth, 0.035 to either side of its centre, where the
            // lips needn't follow the corners.
            if (!onLips || std::abs(moved.from[v].x - lips.position.x) < 0.035f) {
                continue;  // the corners only, not the brows and eyes of win and sad
            }
            float lift = moved.to[v].y - moved.from[v].y;
            // Checked for each corner vertex, so a single one going the wrong way fails the shape.
            EXPECT_EQ(lift > 0.f, up) << name;
            strongest = std::max(strongest, std::abs(lift));
        }
        // Still 0 if the filter let no vertex through, so a shape that misses the corners fails
        // here.
        EXPECT_GT(strongest, 0.008f) << name;
    }
}

}  // namespace
