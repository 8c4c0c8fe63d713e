// The face lines of the built character: a pair's line frames each of its two features, the
// second frame the mirror image of the first across the face's centre.

#include <cmath>

#include "content/character/CharacterLayout.h"
#include "tests/content/level/LevelSceneFixture.h"

namespace level_test {
namespace {

class FaceLines : public LevelSceneFixture {};

TEST_F(FaceLines, APairsLineFramesBothFeaturesMirrored) {
    const CharacterRigParts& rig = Rig();
    ASSERT_EQ(rig.faceLines.size(), static_cast<size_t>(CharacterLayout::FaceLineCount));
    const engine::Transform& face = Face().GetTransform();
    for (size_t line = 0; line < rig.faceLines.size(); ++line) {
        const engine::Transform& frame = rig.faceLines[line]->GetTransform();
        const engine::Transform* twin = frame.Find("Twin");
        const bool pair = CharacterLayout::HeadsPair(CharacterLayout::ZoneParts[line]);
        ASSERT_EQ(twin != nullptr, pair) << "line " << line;
        if (!pair) {
            continue;
        }
        const engine::Vector3 own = face.InverseTransformPoint(frame.Position());
        const engine::Vector3 mirrored = face.InverseTransformPoint(twin->Position());
        EXPECT_NEAR(mirrored.x, -own.x, 1e-5f) << "line " << line;
        EXPECT_NEAR(mirrored.y, own.y, 1e-5f) << "line " << line;
        EXPECT_NEAR(mirrored.z, own.z, 1e-5f) << "line " << line;
        EXPECT_GT(std::abs(own.x), frame.LocalScale().x / 2.f) << "frames overlap at the centre";
    }
}

}  // namespace
}  // namespace level_test
