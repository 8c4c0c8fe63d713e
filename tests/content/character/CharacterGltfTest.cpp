#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>
#include <utility>

#include "ShippedCharacter.h"
#include "tests/support/TempDir.h"

namespace {

using engine::testing::ReadBytes;

TEST(CharacterGltf, GeneratorRewritesTheCommittedFileByteForByte) {
    engine::testing::TempDir folder;
    std::string fresh = folder.File("Character.gltf");
    std::string command =
        "'" + std::string(FACESCULPT_BIN_DIR) + "/make_character' '" + fresh + "' > /dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    std::string committed = ReadBytes(ShippedCharacterPath());
    ASSERT_FALSE(committed.empty());
    // On a difference, regenerate the committed file (assets/characters/README.md).
    EXPECT_TRUE(ReadBytes(fresh) == committed)
        << fresh << " differs from the committed " << ShippedCharacterPath();
}

// Every closed piece is watertight and wound one way: each edge a -> b of a triangle is
// matched by b -> a of exactly one other.
bool ClosedAndConsistent(std::span<const uint32_t> triangles) {
    std::map<std::pair<uint32_t, uint32_t>, int> edges;
    for (size_t t = 0; t < triangles.size(); t += 3) {
        for (int k = 0; k < 3; ++k) {
            ++edges[{triangles[t + k], triangles[t + (k + 1) % 3]}];
        }
    }
    for (const auto& [edge, count] : edges) {
        auto back = edges.find({edge.second, edge.first});
        if (count != 1 || back == edges.end() || back->second != 1) {
            return false;
        }
    }
    return true;
}

// The volume a closed piece encloses, positive when its front faces are on the outside
// (counter-clockwise on screen, which in the engine's left-handed space is a negative
// determinant).
float EnclosedVolume(const engine::Mesh& mesh, int subMesh) {
    std::span<const uint32_t> t = mesh.GetTriangles(subMesh);
    std::span<const engine::Vector3> v = mesh.Vertices();
    float volume = 0.f;
    for (size_t i = 0; i < t.size(); i += 3) {
        volume -= glm::dot(v[t[i]], glm::cross(v[t[i + 1]], v[t[i + 2]])) / 6.f;
    }
    return volume;
}

TEST(CharacterGltf, PiecesAreClosedAndFaceOutwardsOutlineShellsInwards) {
    const CharacterModel& model = ShippedCharacter();
    for (const CharacterMesh* part : {&model.body, &model.face, &model.faceOutline}) {
        for (int s = 0; s < part->mesh->SubMeshCount(); ++s) {
            const std::string& material = part->materials[static_cast<size_t>(s)]->Name();
            SCOPED_TRACE(part->mesh->Name() + " sub-mesh " + std::to_string(s) + " " + material);
            bool hair = material == "Hair" || (part == &model.faceOutline && s == 7);
            if (hair) {
                continue;  // a cap whose rim is tucked under the skin
            }
            EXPECT_TRUE(ClosedAndConsistent(part->mesh->GetTriangles(s)));
            bool shell = material == "SpriteMask";
            EXPECT_EQ(EnclosedVolume(*part->mesh, s) > 0.f, !shell);
        }
    }
}

}  // namespace
