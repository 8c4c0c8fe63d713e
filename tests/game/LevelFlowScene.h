#pragma once
// A level scene for flow tests: the game manager, the level manager over levels whose
// characters are the test character under the template names "Character0", "Character1", ...,
// the staging with the one anchor Init needs, and the main camera.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "src/framework/EventManager.h"
#include "src/game/GameManager.h"
#include "src/game/LevelManager.h"
#include "src/staging/HumanMoving.h"
#include "tests/framework/SceneWorld.h"
#include "tests/staging/TestCharacter.h"

namespace flow_testing {

inline std::string CharacterName(int level) {
    return "Character" + std::to_string(level);
}

inline std::vector<LevelSO> Levels(int count) {
    std::vector<LevelSO> levels;
    for (int i = 0; i < count; ++i) {
        engine::TemplateLibrary::Register(engine::Template(
            CharacterName(i),
            []() -> engine::GameObject& { return staging_testing::BuildCharacter(); }));
        levels.push_back(
            staging_testing::StandardLevel("Level" + std::to_string(i), CharacterName(i)));
    }
    return levels;
}

inline void BuildLevelScene(std::vector<LevelSO> levels) {
    engine::GameObject& camera = engine::GameObject::Create("MainCamera");
    camera.SetTag("MainCamera");
    camera.AddComponent<engine::Camera>();

    engine::GameObject& staging = engine::GameObject::Create("Staging");
    HumanMoving::Anchors anchors;
    anchors.sitPosition =
        &engine::GameObject::Create("Sit", &staging.GetTransform()).GetTransform();
    HumanMoving& humanMoving = staging.AddComponent<HumanMoving>();
    humanMoving.SetAnchors(anchors);

    engine::GameObject& managers = engine::GameObject::Create("GameManager");
    managers.AddComponent<GameManager>();
    LevelManager& levelManager = managers.AddComponent<LevelManager>();
    levelManager.SetLevels(std::move(levels));
    levelManager.SetHumanMoving(&humanMoving);
}

class LevelFlowTest : public ::testing::Test {
protected:
    void SetUp() override { EventManager::Reset(); }
    void TearDown() override { EventManager::Reset(); }

    // Scene 0 is the level scene over `levelCount` levels.
    void Load(int levelCount) {
        scene->Load([levels = Levels(levelCount)] { BuildLevelScene(levels); });
    }
    // Replaces the world by a new one with an empty store.
    void FreshWorld() {
        scene.reset();
        scene = std::make_unique<framework_testing::SceneWorld>();
    }
    engine::Prefs& Store() { return scene->world.GetPrefs(); }
    // The character the level manager built, by template index; -1 for none.
    int PlayedLevel() const {
        const engine::Ref<engine::GameObject> character = LevelManager::Instance()->Character();
        for (int i = 0; character && i < 16; ++i) {
            if (character->Name() == CharacterName(i) + "(Clone)") {
                return i;
            }
        }
        return -1;
    }

    std::unique_ptr<framework_testing::SceneWorld> scene =
        std::make_unique<framework_testing::SceneWorld>();
};

}  // namespace flow_testing
