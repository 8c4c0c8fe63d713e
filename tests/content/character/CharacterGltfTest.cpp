#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <utility>

#include "ShippedCharacter.h"
#include "tests/support/TempDir.h"

namespace {

using engine::testing::ReadBytes;

std::set<std::string> GltfFiles(const std::filesystem::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() == ".gltf") {
            names.insert(entry.path().filename().string());
        }
    }
    return names;
}

// All of assets/characters is generated: the same files, byte for byte.
TEST(CharacterGltf, GeneratorRewritesEveryCommittedCharacterByteForByte) {
    engine::testing::TempDir fresh;
    std::string command = "'" + std::string(FACESCULPT_BIN_DIR) + "/make_character' '" +
                          fresh.Path().string() + "' > /dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    const std::filesystem::path committed =
        std::filesystem::path(ShippedCharacterPath()).parent_path();
    const std::set<std::string> names = GltfFiles(fresh.Path());
    EXPECT_GE(names.size(), 7u);
    ASSERT_EQ(names, GltfFiles(committed));
    for (const std::string& name : names) {
        // On a difference, regenerate the committed files (docs/CHARACTERS.md).
        EXPECT_TRUE(ReadBytes(fresh.File(name)) == ReadBytes((committed / name).string()))
            << name << " differs from the committed copy in " << committed;
    }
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

void ExpectClosedOutwardPieces(const CharacterModel& model) {
    for (const CharacterMesh* part : {&model.body, &model.face, &model.faceOutline}) {
        for (int s = 0; s < part->mesh->SubMeshCount(); ++s) {
            const std::string& material = part->materials[static_cast<size_t>(s)]->Name();
            SCOPED_TRACE(part->mesh->Name() + " sub-mesh " + std::to_string(s) + " " + material);
            bool hair = material == "Hair" || (part == &model.faceOutline && s == 7);
            if (hair) {
                continue;  // a cap whose rim is tucked under the skin
            }
            // Outline copies too: their ring grows along their normals.
            EXPECT_TRUE(ClosedAndConsistent(part->mesh->GetTriangles(s)));
            EXPECT_GT(EnclosedVolume(*part->mesh, s), 0.f);
        }
    }
}

TEST(CharacterGltf, PiecesAndTheirOutlineCopiesAreClosedAndFaceOutwards) {
    const std::filesystem::path folder =
        std::filesystem::path(ShippedCharacterPath()).parent_path();
    for (const std::string& name : GltfFiles(folder)) {
        SCOPED_TRACE(name);
        ExpectClosedOutwardPieces(LoadCharacterModel(folder / name));
    }
}

}  // namespace
