/*
 * Checks how the level manager picks a level from the stored counters, ends it, and moves the
 * counters on two frames later. Each case prepares the store, loads the scene, ends the level and
 * steps frames, then compares the store with the manager's own values. `CurrentLevel` is the index
 * that wraps round the level list, while `Level` keeps counting up. The remaining tests cover an
 * advance cut short by a scene change and level data that cannot be built.
 */
#include "src/game/LevelManager.h"

#include <gtest/gtest.h>

#include <climits>

#include "tests/game/LevelFlowScene.h"
#include "tests/support/LogCapture.h"

namespace {

using flow_testing::LevelFlowTest;

class LevelManagerTest : public LevelFlowTest {
protected:
    void EndLevel() { LevelManager::Instance()->EndLevel({true, 75.f}); }
    // The default of -100 is a value no test expects, so a key that was never written fails the
    // comparison instead of passing as 0.
    int StoredCurrentLevel() { return Store().GetInt("CurrentLevel", -100); }
    int StoredLevel() { return Store().GetInt("Level", -100); }
};

TEST_F(LevelManagerTest, AFreshInstallPlaysTheFirstLevel) {
    Load(3);
    EXPECT_EQ(PlayedLevel(), 0);
    EXPECT_EQ(LevelManager::Instance()->Level.Value(), 0);
    EXPECT_EQ(LevelManager::Instance()->CurrentLevel.Value(), 0);
}

TEST_F(LevelManagerTest, EndLevelAdvancesTheCountersTwoFramesLater) {
    struct Case {
        const char* name;
        int levels;
        int storedCurrent;  // kFresh: nothing stored
        int storedLevel;
        int played;
        int nextCurrent;
    };
    // Lies apart from the negative indices the cases store, -1 and -4, so it cannot be taken for
    // one of them.
    constexpr int kFresh = -1000;
    // An index past the list wraps: 7 with 3 levels plays 7 % 3 = 1, and the next is 2. A negative
    // index does not wrap but plays level 0. In the wrapping case `CurrentLevel` goes from 2 to 0
    // while `Level` goes from 9 to 10.
    const Case cases[] = {
        {"fresh store", 3, kFresh, 0, 0, 1},
        {"middle level", 3, 1, 4, 1, 2},
        {"last level wraps", 3, 2, 9, 2, 0},
        {"single level", 1, 0, 5, 0, 0},
        {"stored past the list", 3, 7, 2, 1, 2},
        {"stored negative reads 0", 3, -1, 2, 0, 1},
        {"stored far negative reads 0", 3, -4, 2, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FreshWorld();
        // The store is filled after FreshWorld, which empties it, and before Load, during which
        // the character is chosen. In the fresh case `storedLevel` is just the 0 that an absent
        // key reads as.
        if (c.storedCurrent != kFresh) {
            Store().SetInt("CurrentLevel", c.storedCurrent);
            Store().SetInt("Level", c.storedLevel);
        }
        EventManager::Reset();
        Load(c.levels);
        EXPECT_EQ(PlayedLevel(), c.played);
        EndLevel();
        scene->Step();
        EXPECT_EQ(LevelManager::Instance()->Level.Value(), c.storedLevel);  // not yet
        scene->Step();
        EXPECT_EQ(StoredCurrentLevel(), c.nextCurrent);
        EXPECT_EQ(StoredLevel(), c.storedLevel + 1);
        EXPECT_EQ(LevelManager::Instance()->CurrentLevel.Value(), c.nextCurrent);
        EXPECT_EQ(LevelManager::Instance()->Level.Value(), c.storedLevel + 1);
    }
}

// A tampered store: a negative counter is a loading warning and reads as 0; the largest int
// is read as it is and the advance saturates there instead of overflowing.
TEST_F(LevelManagerTest, TamperedCountersReadInRange) {
    struct Case {
        const char* name;
        int stored;
        int read;
        int afterAdvance;
        bool warned;
    };
    const Case cases[] = {
        {"negative", -3, 0, 1, true},
        {"lowest int", INT_MIN, 0, 1, true},
        {"largest int", INT_MAX, INT_MAX, INT_MAX, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FreshWorld();
        EventManager::Reset();
        Store().SetInt("Level", c.stored);
        // Capturing starts before the load, so a warning is caught whether it comes during the
        // load or at the first read of the counter.
        engine::testing::LogCapture log;
        Load(3);
        engine::Ref<LevelManager> manager = LevelManager::Instance();
        EXPECT_EQ(manager->Level.Value(), c.read);
        EXPECT_EQ(log.Contains(engine::LogType::Warning, "'Level' holds"), c.warned);
        EndLevel();
        scene->Step(2);
        EXPECT_EQ(StoredLevel(), c.afterAdvance);
    }
}

TEST_F(LevelManagerTest, TheAdvanceNotifiesTheManagersObservers) {
    Load(3);
    engine::Ref<LevelManager> manager = LevelManager::Instance();
    manager->Level.Value();  // loaded, as a widget reads it when it binds
    int notified = 0;
    // Subscribes after the first read, so the count covers the change from 0 to 1 made by the
    // advance and not the loading of the value.
    manager->Level.GetObservable().Subscribe([count = &notified] { ++*count; });
    EndLevel();
    scene->Step(2);
    EXPECT_EQ(notified, 1);
}

TEST_F(LevelManagerTest, ALevelEndsOnceHoweverOftenItIsAskedTo) {
    Load(3);
    int raised = 0;
    EventManager::OnEndGame().Subscribe([count = &raised](EndGameStatus) { ++*count; });
    // The repeated calls fall in three different phases: in the same frame, one frame later while
    // the advance is still pending, and after the advance has run. None may raise the event again
    // or move the counters a second time.
    EndLevel();
    EndLevel();
    scene->Step();
    EndLevel();
    scene->Step(4);
    EndLevel();
    scene->Step(4);
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(StoredCurrentLevel(), 1);
    EXPECT_EQ(StoredLevel(), 1);
}

TEST_F(LevelManagerTest, AReloadBeforeTheAdvancePlaysTheNextLevel) {
    // A continue pressed in the frame of the win, or the one after: the reload comes before
    // the two-frame advance, which it applies first.
    for (int framesBeforeReload : {0, 1}) {
        SCOPED_TRACE(framesBeforeReload);
        FreshWorld();
        EventManager::Reset();
        engine::testing::LogCapture log;
        Load(3);
        EndLevel();
        scene->Step(framesBeforeReload);
        scene->Reload();  // the old manager is gone before the second frame
        EXPECT_EQ(PlayedLevel(), 1);
        EXPECT_EQ(StoredCurrentLevel(), 1);
        EXPECT_EQ(StoredLevel(), 1);
        scene->Step(3);  // the old timer's frames pass: nothing is advanced twice
        EXPECT_EQ(StoredCurrentLevel(), 1);
        EXPECT_EQ(StoredLevel(), 1);
        EXPECT_EQ(LevelManager::Instance()->CurrentLevel.Value(), 1);
        EXPECT_EQ(LevelManager::Instance()->Level.Value(), 1);

        // The next level's own end goes on by one.
        EndLevel();
        // Shows that the early advance left nothing behind that blocks the new manager: both
        // counters go from 1 to 2.
        scene->Step(2);
        EXPECT_EQ(StoredCurrentLevel(), 2);
        EXPECT_EQ(StoredLevel(), 2);
        EXPECT_EQ(log.Count(engine::LogType::Exception), 0);
        EXPECT_EQ(log.Count(engine::LogType::Error), 0);
    }
}

TEST_F(LevelManagerTest, LeavingForASceneWithoutALevelManagerStillAdvancesTheStore) {
    engine::testing::LogCapture log;
    Load(3);
    // Scene 1 has no level manager that could apply the pending advance on loading, so it must not
    // depend on the next scene. The store belongs to the world and outlives the scene change.
    scene->world.RegisterScene(1, "Empty", [] { engine::GameObject::Create("Nothing"); });
    EndLevel();
    scene->world.LoadScene(1);
    scene->Step(2);
    EXPECT_EQ(StoredCurrentLevel(), 1);
    EXPECT_EQ(StoredLevel(), 1);
    EXPECT_EQ(log.Count(engine::LogType::Exception), 0);
}

TEST_F(LevelManagerTest, BadLevelDataIsReportedToTheHostAndNothingIsBuilt) {
    struct Case {
        const char* name;
        std::vector<LevelSO> levels;
        const char* message;
    };
    // Gives the unknown character a shape for each face part, so that the template name is what
    // the expected message is about.
    std::vector<ConfigureBlendShape> parts;
    for (const std::string& part : LevelSO::FacePartNames()) {
        parts.emplace_back(part);
    }
    const Case cases[] = {
        {"no levels", {}, "LevelManager has no levels"},
        {"unknown character",
         {LevelSO("Lost", "NoSuchCharacter", true, parts)},
         "\"NoSuchCharacter\", which is not registered"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FreshWorld();
        engine::testing::LogCapture log;
        std::vector<std::string> told;
        // The handler is static and set-up fails during Load, so it is installed before the load.
        // It is cleared right after because it refers to `told`, which ends with this iteration.
        LevelManager::SetFailureHandler(
            [&told](const std::string& error) { told.push_back(error); });
        scene->Load([levels = c.levels] { flow_testing::BuildLevelScene(levels); });
        LevelManager::SetFailureHandler({});
        EXPECT_TRUE(log.Contains(engine::LogType::Exception, c.message));
        EXPECT_FALSE(LevelManager::Instance()->Character());
        // The host hears of it, to end the run or show the error.
        ASSERT_EQ(told.size(), 1u);
        EXPECT_NE(told[0].find(c.message), std::string::npos) << told[0];
        EXPECT_EQ(LevelManager::Instance()->SetUpError(), told[0]);
    }
}

}  // namespace
