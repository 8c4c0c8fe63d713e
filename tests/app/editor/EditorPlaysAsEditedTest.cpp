// What the editor saves is what the game plays: the level scene over the saved folder builds
// the edited level, and the built-in player plays the edited list to its end.

#include <gtest/gtest.h>

#include <string>

#include "app/facesculpt/editor/model/EditorModel.h"
#include "app/facesculpt/editor/model/InstallerEdits.h"
#include "app/facesculpt/editor/model/LevelEdits.h"
#include "app/facesculpt/editor/model/MaterialEdits.h"
#include "content/character_template/CharacterRig.h"
#include "content/level/LevelScene.h"
#include "engine/core/Engine.h"
#include "src/framework/EventManager.h"
#include "src/framework/PrefsKeys.h"
#include "src/game/LevelManager.h"
#include "src/materials/MaterialSelector.h"
#include "src/sculpting/BlendShapeController.h"
#include "tests/content/validate/AssetsCopy.h"
#include "tests/support/CommandOutput.h"

namespace app {
namespace {

using engine::testing::AssetsCopy;

// Saves edits into a temporary copy of the assets and checks them from the game's side by two
// routes. Build runs the level scene in a fresh world and copies what it finds into a BuiltLevel,
// whose values stay usable after that world is gone. The other route starts the executable on the
// saved folder and searches its output. In both tests the model is closed before the game reads
// the folder, so only what was saved can count.
struct BuiltLevel {
    std::string character;
    float part0TargetWidth = -1.f;
    float part3TargetHeight = -1.f;
    int pattern = -1;
    int coins = -1;
};

// Level `index` as the level scene builds it from `assetsRoot`.
BuiltLevel Build(const std::filesystem::path& assetsRoot, int index) {
    BuiltLevel built;
    {
        engine::WorldOptions options;
        options.resourcesRoot = LevelScene::ResourcesRoot(assetsRoot).string();
        engine::World world(options);
        world.GetInput().SetScreen(720, 1280, 0.f);
        RegisterLevelScene(world, assetsRoot);
        // The index has to be stored before the scene loads, since the scene takes the level to
        // build from this preference.
        world.GetPrefs().SetInt(PrefsKeys::CurrentLevel, index);
        world.LoadScene(LevelScene::BuildIndex);
        world.Step(1.f / 60.f);
        world.Step(1.f / 60.f);
        const engine::Ref<LevelManager> manager = LevelManager::Instance();
        const engine::Ref<engine::GameObject> character = manager->Character();
        built.character = character->Name();
        const BlendShapeController& controller =
            *character->GetComponent<CharacterRig>()->Parts().controller;
        // Parts 0 and 3 are the ones the test edits, one by its width and the other by its height.
        built.part0TargetWidth = controller.CurrentBlendShapes()[0].EndWidthValue();
        built.part3TargetHeight = controller.CurrentBlendShapes()[3].EndHeightValue();
        built.pattern = MatEditor::MaterialSelector::SelectedIndex();
        built.coins = world.GetPrefs().GetInt(PrefsKeys::CoinsCount, -1);
    }
    // The world is already destroyed here, at the end of the block above. The reset is static, so
    // it keeps events of this build from reaching the next one in the same process.
    EventManager::Reset();
    return built;
}

TEST(EditorPlaysAsEditedTest, TheSceneBuildsTheSavedEdits) {
    AssetsCopy assets;
    {
        EditorModel model(assets.Root());
        // With the list as A, B, C, the copy of B lands at index 2 and then moves to the front: B
        // copy, A, B, C. The edits below at index 0 therefore change the copy, and the old first
        // level A is at index 1.
        DuplicateLevel(model, 1);  // Ada's level, now also third
        MoveLevel(model, 2, 0);    // the copy first
        SetCharacter(model, 0, "Omar.gltf");
        SetTargetWeight(model, 0, 0, WeightAxis::Width, 40.f);
        SetTargetWeight(model, 0, 3, WeightAxis::Height, 100.f);
        SetScenePattern(model, 0, 2);
        SetInstallerField(model, kOverridesPath, "Coins", 77);
        ASSERT_EQ(model.Save(), std::vector<AssetFault>());
    }
    const BuiltLevel first = Build(assets.Root(), 0);
    EXPECT_NE(first.character.find("Omar"), std::string::npos) << first.character;
    EXPECT_FLOAT_EQ(first.part0TargetWidth, 40.f);
    EXPECT_FLOAT_EQ(first.part3TargetHeight, 100.f);
    EXPECT_EQ(first.pattern, 2);
    EXPECT_EQ(first.coins, 77);
    // The old first level moved to second place, its own look unchanged.
    const BuiltLevel second = Build(assets.Root(), 1);
    EXPECT_EQ(second.character, Build(LevelScene::DefaultAssetsRoot(), 0).character);
}

TEST(EditorPlaysAsEditedTest, TheBuiltInPlayerPlaysTheEditedList) {
    AssetsCopy assets;
    {
        EditorModel model(assets.Root());
        // Removes index 1 each time because the later levels move up by one. It stops at one
        // level, as an empty list would be refused.
        while (LevelPaths(model).size() > 1) {
            RemoveLevel(model, 1);
        }
        SetTargetWeight(model, 0, 0, WeightAxis::Width, 55.f);
        ASSERT_EQ(model.Save(), std::vector<AssetFault>());
    }
    // The store lies beside the assets folder, not inside it, so the run adds no file to the
    // assets it plays.
    const std::string prefs = (assets.Root().parent_path() / "play.prefs").string();
    const engine::testing::CommandOutput run = engine::testing::RunCapturingStdout(
        std::string(FACESCULPT_BIN_DIR) + "/facesculpt --headless --autoplay --levels 2 --seed 1 " +
        "--no-analytics --size 180x320 --prefs " + prefs + " --assets " + assets.Root().string());
    EXPECT_EQ(run.exitCode, 0) << run.out;
    // One level left in the list: the second played is the first again.
    EXPECT_NE(run.out.find("\"level\":2,\"index\":0,\"percent\":100"), std::string::npos)
        << run.out;
}

}  // namespace
}  // namespace app
