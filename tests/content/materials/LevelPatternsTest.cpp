// The shipped level scene's looks: each level's pattern reaches the backdrop, the floor, the
// character's clothing and the sky before the first frame of play.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "content/character/CharacterModel.h"
#include "content/level/LevelScene.h"
#include "engine/core/Engine.h"
#include "engine/render/Graphics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/SkyGradient.h"
#include "src/config/ConfigLoader.h"
#include "src/framework/EventManager.h"
#include "src/framework/PrefsKeys.h"
#include "src/materials/MaterialSelector.h"
#include "tests/support/LogCapture.h"

namespace {

// Plays levels of the shipped scene against a null render backend and reads back which materials
// and sky each one ended up with. A test calls Play with a level index, which replaces the world
// and steps the scene two frames; Material and SkyTop then look objects up by name in that world,
// so Play has to come first. The expected look is a base name with the pattern's name added, as
// Floor and Dusk give FloorDusk, while slot 0 of the body holds the skin.
class LevelPatternsTest : public ::testing::Test {
protected:
    // The level scene of level `level` (from 0), built and started.
    void Play(int level) {
        // The event hub belongs to the process and outlives a world; without the reset a second
        // Play in one test would start with what the previous level left in it.
        EventManager::Reset();
        engine::WorldOptions options;
        options.resourcesRoot = LevelScene::ResourcesRoot(LevelScene::DefaultAssetsRoot()).string();
        // The assignment below builds the new world before it lets go of the old one, so the old
        // one has to be destroyed first.
        world.reset();  // one world at a time
        world = std::make_unique<engine::World>(options);
        engine::Graphics::InstallBackend<engine::NullRenderBackend>();
        world->SetRenderCallback(engine::Graphics::RenderFrame);
        world->GetInput().SetScreen(720, 1280, 0.f);
        world->GetPrefs().SetInt(PrefsKeys::CurrentLevel, level);
        RegisterLevelScene(*world, LevelScene::DefaultAssetsRoot());
        world->LoadScene(LevelScene::BuildIndex);
        world->Step(1.f / 60.f);
        world->Step(1.f / 60.f);
    }
    // The body runs before the world member is destroyed: the hub is reset first and the world
    // goes after it, the same order as in Play.
    ~LevelPatternsTest() override { EventManager::Reset(); }

    // A missing object gives a text that matches no expected name, so the comparison fails with a
    // readable value. An object that is found has to carry a MeshRenderer with more than `slot`
    // materials.
    static std::string Material(const char* object, int slot = 0) {
        const engine::GameObject* found = engine::GameObject::Find(object);
        if (!found) {
            return "no object";
        }
        const auto* renderer = found->GetComponent<engine::MeshRenderer>();
        return renderer->SharedMaterials()[static_cast<size_t>(slot)]->Name();
    }
    static engine::Color SkyTop() {
        return engine::GameObject::Find("Main Camera")
            ->GetComponent<engine::SkyGradient>()
            ->GetGradient()
            .Evaluate(0.f);
    }

    std::unique_ptr<engine::World> world;
};

TEST_F(LevelPatternsTest, EachForcedLevelWearsItsPatternEverywhere) {
    engine::testing::LogCapture log;
    const char* patterns[] = {"Day", "Dusk", "Studio"};
    engine::Color skies[3];
    for (int level = 0; level < 3; ++level) {
        SCOPED_TRACE(level);
        Play(level);
        const std::string pattern = patterns[level];
        EXPECT_EQ(MatEditor::MaterialSelector::SelectedPattern(), pattern);
        EXPECT_EQ(Material("Backdrop"), "Backdrop" + pattern);
        EXPECT_EQ(Material("Floor"), "Floor" + pattern);
        EXPECT_EQ(Material("Body", 1), "Shirt" + pattern);
        EXPECT_TRUE(Material("Body", 0).starts_with("Skin")) << Material("Body", 0);  // its own
        skies[level] = SkyTop();
    }
    // Only red is compared, level 0 with 1 and 1 with 2, so those gradients have to differ in red
    // at position 0.
    EXPECT_NE(skies[0].r, skies[1].r);
    EXPECT_NE(skies[1].r, skies[2].r);
    EXPECT_EQ(log.Count(engine::LogType::Error) + log.Count(engine::LogType::Exception), 0);
}

// Every character the levels name is registered with the patterns under its own label: its
// clothing takes the level's pattern and its skin keeps the colour of its file.
TEST_F(LevelPatternsTest, EveryCharacterWearsThePatternWithItsOwnSkin) {
    const std::filesystem::path assets = LevelScene::DefaultAssetsRoot();
    const std::vector<LevelSO> levels = LoadLevelList(assets / "levels" / "levels.json");
    std::set<std::string> seen;
    for (size_t level = 0; level < levels.size(); ++level) {
        const std::string& character = levels[level].CharacterName();
        // The insert reports false for a name already seen: a character shared by several levels
        // is played once, in the first level that names it.
        if (!seen.insert(character).second) {
            continue;
        }
        SCOPED_TRACE(character);
        Play(static_cast<int>(level));
        EXPECT_EQ(Material("Body", 1), "Shirt" + MatEditor::MaterialSelector::SelectedPattern());
        // A name ending in .gltf is its own file; any other name is checked against the skin of
        // Character.gltf.
        const std::string file = character.ends_with(".gltf") ? character : "Character.gltf";
        const CharacterModel model = LoadCharacterModel(assets / "characters" / file);
        const engine::Color own = model.FindMaterial("Skin")->GetColor("_Color");
        const engine::Color worn = engine::GameObject::Find("Body")
                                       ->GetComponent<engine::MeshRenderer>()
                                       ->SharedMaterials()[0]
                                       ->GetColor("_Color");
        EXPECT_NEAR(worn.r, own.r, 1e-4f);
        EXPECT_NEAR(worn.g, own.g, 1e-4f);
        EXPECT_NEAR(worn.b, own.b, 1e-4f);
    }
    // Without this a short or empty level list would pass after comparing few characters or none.
    EXPECT_GE(seen.size(), 7u);
}

TEST_F(LevelPatternsTest, ALevelWithAChoicePicksOneOfItsPatterns) {
    Play(4);  // the fifth level: Dusk or Studio
    const std::string pattern = MatEditor::MaterialSelector::SelectedPattern();
    EXPECT_TRUE(pattern == "Dusk" || pattern == "Studio") << pattern;
    EXPECT_EQ(Material("Floor"), "Floor" + pattern);
    EXPECT_EQ(Material("Body", 1), "Shirt" + pattern);
}

}  // namespace
