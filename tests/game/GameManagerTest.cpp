/*
 * Plays a level scene to its end and checks the status the game manager keeps and the menu it asks
 * for. LoadRecordingMenus swaps the menu opener for a lambda that appends to `opened`, so the
 * tests need no real menus. An end of level may be raised after the scene's first step, because
 * the game manager subscribes in that step.
 */
#include "src/game/GameManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/game/LevelFlowScene.h"

namespace {

using flow_testing::LevelFlowTest;

class GameManagerTest : public LevelFlowTest {
protected:
    struct Opened {
        std::string menu;
        bool select;
    };
    // Loads a level scene whose game manager records the menus it opens.
    void LoadRecordingMenus() {
        Load(2);
        GameManager::Instance()->SetMenuOpener([this](std::string_view menu, bool select) {
            opened.push_back({std::string(menu), select});
        });
        scene->Step();  // Starts: the game manager subscribes to the end of the level
    }

    std::vector<Opened> opened;
};

TEST_F(GameManagerTest, TheStatusIsEmptyUntilALevelEnds) {
    LoadRecordingMenus();
    EXPECT_FALSE(GameManager::Instance()->Status().win);
    EXPECT_EQ(GameManager::Instance()->Status().percent, 0.f);
    EXPECT_TRUE(opened.empty());
}

TEST_F(GameManagerTest, TheEndOfALevelStoresTheStatusThenOpensTheMatchingMenu) {
    struct Case {
        EndGameStatus status;
        const char* menu;
    };
    const Case cases[] = {{{true, 87.5f}, "EndGameWinMenu"}, {{false, 12.f}, "EndGameLoseMenu"}};
    for (const Case& c : cases) {
        FreshWorld();
        opened.clear();
        // The hub is emptied before the load; a reset after the first step would also drop the new
        // manager's subscription.
        EventManager::Reset();
        LoadRecordingMenus();
        EndGameStatus seenWhenOpening;
        // Replaces the recording opener with one that also copies the status at the moment of the
        // call. A check after Invoke could not tell whether the status was stored before or after
        // the menu was opened.
        GameManager::Instance()->SetMenuOpener([&](std::string_view menu, bool select) {
            seenWhenOpening = GameManager::Instance()->Status();
            opened.push_back({std::string(menu), select});
        });
        EventManager::OnEndGame().Invoke(c.status);
        ASSERT_EQ(opened.size(), 1u) << c.menu;
        EXPECT_EQ(opened[0].menu, c.menu);
        EXPECT_FALSE(opened[0].select);
        EXPECT_EQ(seenWhenOpening.win, c.status.win);  // set before the menu opens
        EXPECT_EQ(seenWhenOpening.percent, c.status.percent);
    }
}

TEST_F(GameManagerTest, WithoutAMenuManagerTheEndOfALevelOnlyStoresTheStatus) {
    Load(2);
    scene->Step();
    // Goes through the level manager instead of invoking the hub, with no opener set.
    LevelManager::Instance()->EndLevel({true, 64.f});
    scene->Step(2);
    EXPECT_TRUE(GameManager::Instance()->Status().win);
    EXPECT_EQ(GameManager::Instance()->Status().percent, 64.f);
}

TEST_F(GameManagerTest, AfterAReloadTheEndOfALevelReachesOnlyTheNewGameManager) {
    LoadRecordingMenus();
    int oldListener = 0;
    EventManager::OnEndGame().Subscribe([count = &oldListener](EndGameStatus) { ++*count; });
    scene->Reload();
    scene->Step();
    EventManager::OnEndGame().Invoke({true, 50.f});
    EXPECT_EQ(oldListener, 0);    // the hub was emptied with the old game manager
    EXPECT_TRUE(opened.empty());  // the new manager has no opener
    EXPECT_EQ(GameManager::Instance()->Status().percent, 50.f);
}

}  // namespace
