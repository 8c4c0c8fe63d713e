// A level may name a glTF file under assets/characters as its character: the level scene
// loads it and registers it as a template of that name. Names that leave the folder and
// models that do not fit the layout are refused with errors naming what is wrong.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "content/character_template/CharacterRig.h"
#include "content/level/LevelScene.h"
#include "engine/core/Engine.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "src/data/JsonAsset.h"
#include "src/framework/EventManager.h"
#include "src/game/LevelManager.h"
#include "tests/support/CaseName.h"
#include "tests/support/TempDir.h"

namespace level_test {
namespace {

using Json = nlohmann::ordered_json;
namespace fs = std::filesystem;

constexpr engine::Color kMarkedSkin{0.1f, 0.7f, 0.2f, 1.f};

// A copy of the shipped assets whose first level names `character`.
class CopiedAssets {
public:
    explicit CopiedAssets(const std::string& character) {
        fs::copy(LevelScene::DefaultAssetsRoot(), Root(), fs::copy_options::recursive);
        Json level = Read(LevelFile());
        level["character"] = character;
        engine::testing::WriteBytes(LevelFile(), level.dump(2));
    }

    fs::path Root() const { return temp_.Path() / "assets"; }
    std::string LevelFile() const { return (Root() / "levels" / "Level1.json").string(); }
    std::string CharacterFile(const std::string& name) const {
        return (Root() / "characters" / name).string();
    }

    // The shipped character with `change` made to it, written as characters/<name>.
    template <typename Change>
    void WriteCharacter(const std::string& name, Change change) const {
        Json file = Read(CharacterFile("Character.gltf"));
        change(file);
        engine::testing::WriteBytes(CharacterFile(name), file.dump());
    }

private:
    static Json Read(const std::string& path) {
        return Json::parse(engine::testing::ReadBytes(path));
    }

    engine::testing::TempDir temp_;
};

Json& MaterialNamed(Json& file, const std::string& name) {
    for (Json& material : file["materials"]) {
        if (material["name"] == name) {
            return material;
        }
    }
    throw std::out_of_range(name);
}

// The level scene of `assets` in a fresh world, with the null backend.
class SceneWorld {
public:
    explicit SceneWorld(const fs::path& assets) : world_(Options(assets)) {
        EventManager::Reset();
        engine::Graphics::InstallBackend<engine::NullRenderBackend>();
        world_.GetInput().SetScreen(720, 1280, 0.f);
    }
    ~SceneWorld() { EventManager::Reset(); }

    engine::World& World() { return world_; }

private:
    static engine::WorldOptions Options(const fs::path& assets) {
        engine::WorldOptions options;
        options.resourcesRoot = LevelScene::ResourcesRoot(assets).string();
        return options;
    }

    engine::World world_;
};

std::string RegisterError(const fs::path& assets) {
    SceneWorld scene(assets);
    try {
        RegisterLevelScene(scene.World(), assets);
    } catch (const AssetError& error) {
        return error.what();
    }
    return "";
}

TEST(LevelCharacterFile, ALevelNamingAnotherGltfBuildsThatFilesCharacter) {
    const CopiedAssets assets("Green.gltf");
    assets.WriteCharacter("Green.gltf", [](Json& file) {
        MaterialNamed(file, "Skin")["pbrMetallicRoughness"]["baseColorFactor"] = {
            kMarkedSkin.r, kMarkedSkin.g, kMarkedSkin.b, kMarkedSkin.a};
    });
    SceneWorld scene(assets.Root());
    RegisterLevelScene(scene.World(), assets.Root());
    ASSERT_NE(engine::TemplateLibrary::Find("Green.gltf"), nullptr);
    scene.World().LoadScene(LevelScene::BuildIndex);
    scene.World().Step(1.f / 60.f);

    const engine::Ref<engine::GameObject> character = LevelManager::Instance()->Character();
    ASSERT_TRUE(character);
    EXPECT_EQ(character->Name(), "Green.gltf(Clone)");
    const CharacterRigParts& rig = character->GetComponent<CharacterRig>()->Parts();
    EXPECT_EQ(rig.face->BlendShapeWeights().size(), 22u);
    bool marked = false;
    for (const auto& material : rig.face->SharedMaterials()) {
        marked |= material->Name() == "Skin" && material->GetColor("_Color") == kMarkedSkin;
    }
    EXPECT_TRUE(marked) << "the face is not the one of Green.gltf";
}

class CharacterOutsideTheFolder : public ::testing::TestWithParam<const char*> {};

TEST_P(CharacterOutsideTheFolder, IsRefusedNamingTheLevelFileAndTheValue) {
    const CopiedAssets assets(GetParam());
    const std::string error = RegisterError(assets.Root());
    EXPECT_NE(error.find(assets.LevelFile()), std::string::npos) << error;
    EXPECT_NE(error.find(std::string("\"") + GetParam() + "\""), std::string::npos) << error;
    EXPECT_NE(error.find("inside assets/characters"), std::string::npos) << error;
}

INSTANTIATE_TEST_SUITE_P(Paths, CharacterOutsideTheFolder,
                         ::testing::Values("../levels/Character.gltf", "/tmp/Character.gltf",
                                           "heads/../../Character.gltf"),
                         [](const auto& info) { return CaseName::Spelled(info.param); });

TEST(LevelCharacterFile, AModelThatDoesNotFitTheLayoutIsRefusedNamingItsFile) {
    const CopiedAssets assets("Broken.gltf");
    assets.WriteCharacter("Broken.gltf", [](Json& file) {
        for (Json& mesh : file["meshes"]) {
            if (mesh.contains("extras")) {
                mesh["extras"]["targetNames"].erase(21);
            }
        }
    });
    const std::string error = RegisterError(assets.Root());
    EXPECT_NE(error.find(assets.CharacterFile("Broken.gltf")), std::string::npos) << error;
    EXPECT_EQ(engine::TemplateLibrary::Find("Broken.gltf"), nullptr);
}

// Neither a .gltf file nor a template anyone registered: the start screen would have no
// character to play.
TEST(LevelCharacterFile, ACharacterThatResolvesToNothingIsRefusedNamingTheLevel) {
    const CopiedAssets assets("Other");
    const std::string error = RegisterError(assets.Root());
    EXPECT_EQ(error, assets.LevelFile() +
                         R"(: character: expected a .gltf file in assets/characters or a )"
                         R"(registered character template, got "Other")");
    EXPECT_EQ(engine::TemplateLibrary::Find("Other"), nullptr);
}

TEST(LevelCharacterFile, AMissingModelIsRefusedNamingItsFile) {
    const CopiedAssets assets("Absent.gltf");
    const std::string error = RegisterError(assets.Root());
    EXPECT_NE(error.find(assets.CharacterFile("Absent.gltf")), std::string::npos) << error;
}

}  // namespace
}  // namespace level_test
