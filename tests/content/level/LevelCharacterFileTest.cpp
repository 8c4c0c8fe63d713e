// A level may name a glTF file under assets/characters as its character: the level scene
// registers it as a template of that name and reads the model when a level first needs it,
// once a run. Names that leave the folder are refused at registration and models that do not
// fit the layout when their level loads, with errors naming what is wrong.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "content/character/LazyCharacterModel.h"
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
#include "tests/support/LogCapture.h"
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
                         [](const auto& paramInfo) { return CaseName::Spelled(paramInfo.param); });

// Registration reads no model, so a damaged one surfaces when its level loads: the level is
// not set up, the host hears the error naming the file, and every later load of that level
// reads the file again and reports again rather than keep a half-made character.
TEST(LevelCharacterFile, AModelThatDoesNotFitTheLayoutFailsItsLevelNamingItsFile) {
    const CopiedAssets assets("Broken.gltf");
    assets.WriteCharacter("Broken.gltf", [](Json& file) {
        for (Json& mesh : file["meshes"]) {
            if (mesh.contains("extras")) {
                mesh["extras"]["targetNames"].erase(21);
            }
        }
    });
    SceneWorld scene(assets.Root());
    const LevelCharacters characters = LevelScene::Register(scene.World(), assets.Root());
    ASSERT_NE(engine::TemplateLibrary::Find("Broken.gltf"), nullptr);
    const engine::testing::LogCapture log;
    std::vector<std::string> told;
    LevelManager::SetFailureHandler([&told](const std::string& error) { told.push_back(error); });
    for (int load = 1; load <= 2; ++load) {
        SCOPED_TRACE(load);
        scene.World().LoadScene(LevelScene::BuildIndex);
        scene.World().Step(1.f / 60.f);
        ASSERT_EQ(told.size(), static_cast<size_t>(load));
        EXPECT_NE(told.back().find(assets.CharacterFile("Broken.gltf")), std::string::npos)
            << told.back();
        EXPECT_EQ(LevelManager::Instance()->SetUpError(), told.back());
        EXPECT_FALSE(LevelManager::Instance()->Character());
    }
    LevelManager::SetFailureHandler({});
    EXPECT_TRUE(log.Contains(engine::LogType::Exception, assets.CharacterFile("Broken.gltf")));
    EXPECT_EQ(characters.at(1).name, "Broken.gltf");
    EXPECT_EQ(characters.at(1).model->Reads(), 2);
    EXPECT_FALSE(characters.at(1).model->IsLoaded());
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

// How often each registered character's file has been read, by template name.
std::map<std::string, int> Reads(const LevelCharacters& characters) {
    std::map<std::string, int> reads;
    for (const LevelCharacter& character : characters) {
        reads[character.name] = character.model->Reads();
    }
    return reads;
}

// Start-up pays for no model; each scene load reads only a character no earlier load read, and
// later instances share the kept model.
TEST(LevelCharacterLoad, EachModelIsReadByTheFirstLevelThatNeedsItOnly) {
    const fs::path assets = LevelScene::DefaultAssetsRoot();
    SceneWorld scene(assets);
    const LevelCharacters characters = LevelScene::Register(scene.World(), assets);
    std::map<std::string, int> expected = {{"Character", 0}, {"Ada.gltf", 0},   {"Bruno.gltf", 0},
                                           {"Mira.gltf", 0}, {"Kenji.gltf", 0}, {"Lena.gltf", 0},
                                           {"Omar.gltf", 0}};
    EXPECT_EQ(Reads(characters), expected);
    for (const auto& [name, reads] : expected) {
        EXPECT_NE(engine::TemplateLibrary::Find(name), nullptr) << name;
    }

    std::shared_ptr<engine::Mesh> firstFace;
    // Level 1 and level 8 play the built-in character, level 2 Ada.
    for (const auto& [level, character] : std::vector<std::pair<int, std::string>>{
             {0, "Character"}, {7, "Character"}, {1, "Ada.gltf"}}) {
        SCOPED_TRACE(level);
        scene.World().GetPrefs().SetInt("CurrentLevel", level);
        scene.World().LoadScene(LevelScene::BuildIndex);
        scene.World().Step(1.f / 60.f);
        const engine::Ref<engine::GameObject> built = LevelManager::Instance()->Character();
        ASSERT_TRUE(built);
        EXPECT_EQ(built->Name(), character + "(Clone)");
        expected[character] = 1;
        EXPECT_EQ(Reads(characters), expected);
        const std::shared_ptr<engine::Mesh> face =
            built->GetComponent<CharacterRig>()->Parts().face->SharedMesh();
        if (level == 7) {
            EXPECT_EQ(face, firstFace) << "the second level did not share the kept model";
        }
        firstFace = face;
    }
}

}  // namespace
}  // namespace level_test
