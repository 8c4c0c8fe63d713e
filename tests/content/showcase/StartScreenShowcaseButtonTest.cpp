// The start screen of debug builds opens the showcase with its small button.

#include <gtest/gtest.h>

#include "content/level/LevelScene.h"
#include "content/showcase/ShowcaseScene.h"
#include "engine/core/Engine.h"
#include "engine/ui/RectTransform.h"

namespace {

TEST(StartScreenShowcaseButton, OpensTheShowcase) {
#ifdef NDEBUG
    GTEST_SKIP() << "the button is in debug builds only";
#endif
    const std::filesystem::path assets = LevelScene::DefaultAssetsRoot();
    engine::WorldOptions options;
    options.resourcesRoot = LevelScene::ResourcesRoot(assets).string();
    engine::World world(options);
    world.GetInput().SetScreen(720, 1280, 0.f);
    RegisterLevelScene(world, assets);
    ShowcaseScene::Register(world, assets);
    world.LoadScene(LevelScene::BuildIndex);
    for (int i = 0; i < 3; ++i) {
        world.Step(1.f / 60.f);
    }
    const engine::GameObject* button = engine::GameObject::Find("ShowcaseButton");
    ASSERT_NE(button, nullptr);
    const engine::Vector2 at = button->GetComponent<engine::RectTransform>()->ScreenRect().Center();
    world.GetInput().PointerDown(at);
    world.Step(1.f / 60.f);
    world.GetInput().PointerUp(at);
    world.Step(1.f / 60.f);
    world.Step(1.f / 60.f);

    EXPECT_EQ(world.ActiveSceneIndex(), ShowcaseScene::BuildIndex);
    EXPECT_NE(engine::GameObject::Find(ShowcaseScene::PlayerName), nullptr);
}

}  // namespace
