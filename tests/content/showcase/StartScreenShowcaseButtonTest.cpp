// The start screen of debug builds opens the showcase with its small button.

#include <gtest/gtest.h>

#include "content/level/LevelScene.h"
#include "content/showcase/ShowcaseScene.h"
#include "engine/core/Engine.h"
#include "engine/ui/RectTransform.h"

namespace {

// The level scene's start screen, three frames in, with the showcase registered or not.
class StartScreenShowcaseButton : public ::testing::Test {
protected:
    // Scenes are registered before the load, and the screen size is set before it too, so the
    // start screen is built for 720 by 1280 from its first frame.
    void Open(bool withShowcase) {
        const std::filesystem::path assets = LevelScene::DefaultAssetsRoot();
        RegisterLevelScene(world, assets);
        if (withShowcase) {
            ShowcaseScene::Register(world, assets);
        }
        world.GetInput().SetScreen(720, 1280, 0.f);
        world.LoadScene(LevelScene::BuildIndex);
        for (int i = 0; i < 3; ++i) {
            world.Step(1.f / 60.f);
        }
    }
    // Static because it runs while the world member is being initialised, and it needs nothing
    // from the fixture.
    static engine::WorldOptions Options() {
        engine::WorldOptions options;
        options.resourcesRoot = LevelScene::ResourcesRoot(LevelScene::DefaultAssetsRoot()).string();
        return options;
    }

    // Each test gets its own fixture object and so its own world; a showcase registered in one
    // test is unknown in the other.
    engine::World world{Options()};
};

TEST_F(StartScreenShowcaseButton, OpensTheShowcase) {
#ifdef NDEBUG
    // The skip returns from the test, so the steps below do not run in release builds.
    GTEST_SKIP() << "the button is in debug builds only";
#endif
    Open(true);
    const engine::GameObject* button = engine::GameObject::Find("ShowcaseButton");
    ASSERT_NE(button, nullptr);
    // Taken from the laid out button, so the press still lands if the button is moved.
    const engine::Vector2 at = button->GetComponent<engine::RectTransform>()->ScreenRect().Center();
    // Press and release each get a frame of their own, and one more frame follows before the scene
    // is checked.
    world.GetInput().PointerDown(at);
    world.Step(1.f / 60.f);
    world.GetInput().PointerUp(at);
    world.Step(1.f / 60.f);
    world.Step(1.f / 60.f);

    EXPECT_EQ(world.ActiveSceneIndex(), ShowcaseScene::BuildIndex);
    EXPECT_NE(engine::GameObject::Find(ShowcaseScene::PlayerName), nullptr);
}

TEST_F(StartScreenShowcaseButton, IsAbsentWithoutTheShowcase) {
    Open(false);
    // Shows that the start screen was really built, so the missing button below is not just the
    // result of an empty scene.
    EXPECT_NE(engine::GameObject::Find("TapToStartButton"), nullptr);
    EXPECT_EQ(engine::GameObject::Find("ShowcaseButton"), nullptr);
}

}  // namespace
