// The menu conveyor: one menu after another, one step per move whoever closes the menu, and
// the end of the run.

#include <gtest/gtest.h>

#include "src/ui/menus/GUIConveyor.h"
#include "tests/support/LogCapture.h"
#include "tests/ui/menus/MenuFixture.h"

namespace menus_test {
namespace {

using Menus::GUIConveyor;

class GUIConveyorTest : public MenuFixture {
protected:
    // The members are set up in the order they are declared, not the order listed here, so a and b
    // have to stay declared before manager, whose pre-registered list takes their addresses.
    GUIConveyorTest()
        : a(AddMenu<RecordingMenu>("A", false)),
          b(AddMenu<OtherMenu>("B", false)),
          manager(StartManager({&a, &b})),
          conveyor(engine::GameObject::Create("GUIConveyor").AddComponent<GUIConveyor>()) {}

    // Hands back the conveyor so that AddMenu calls can be chained. The runs share one counter, so
    // a test with two runs checks the total.
    GUIConveyor& Start() {
        return conveyor.StartConveyor([this] { ++ends; });
    }

    RecordingMenu& a;
    OtherMenu& b;
    Menus::GUIManager& manager;
    GUIConveyor& conveyor;
    int ends = 0;
};

TEST_F(GUIConveyorTest, EachCloseOpensTheNextAndTheLastCloseEndsTheRunOnce) {
    Start().AddMenu<RecordingMenu>().AddMenu<OtherMenu>();
    EXPECT_TRUE(a.IsActive());
    EXPECT_FALSE(b.IsActive());
    Menus::GUIManager::Close(&a);  // closed by someone else
    EXPECT_TRUE(b.IsActive());
    EXPECT_EQ(conveyor.CurrentMenu(), &b);
    Menus::GUIManager::Close(&b);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(conveyor.IsStarted());
    EXPECT_EQ(conveyor.CurrentMenu(), nullptr);
}

TEST_F(GUIConveyorTest, MoveClosingTheCurrentMenuStepsOnceThoughTheCloseNotifiesTheConveyor) {
    Start().AddMenu<RecordingMenu>().AddMenu<OtherMenu>();
    // The argument makes the conveyor close A itself, and that close reports back to it as well.
    // If both counted as steps, B would be passed over and ends would already be 1.
    conveyor.MoveConveyor(true);
    EXPECT_FALSE(a.IsActive());
    EXPECT_TRUE(b.IsActive());  // not skipped
    EXPECT_EQ(ends, 0);
    conveyor.MoveConveyor();
    EXPECT_FALSE(b.IsActive());
    EXPECT_EQ(ends, 1);
}

TEST_F(GUIConveyorTest, AddingOrMovingWhileStoppedIsLoggedAndDoesNothing) {
    engine::testing::LogCapture log;
    conveyor.AddMenu<RecordingMenu>();
    conveyor.MoveConveyor();
    EXPECT_TRUE(log.Contains(engine::LogType::Error,
                             "You tried to add menu in conveyor, but it didn't start"));
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "You tried to conveyor, but it didn't start"));
    EXPECT_FALSE(a.IsActive());
}

TEST_F(GUIConveyorTest, ANewRunWaitsForTheMenuOfTheEarlierRun) {
    Start().AddMenu<RecordingMenu>();
    // A is still open from the first run, so B stays queued until A closes.
    Start().AddMenu<OtherMenu>();
    EXPECT_FALSE(b.IsActive());
    Menus::GUIManager::Close(&a);
    EXPECT_TRUE(b.IsActive());
}

TEST_F(GUIConveyorTest, AnUnregisteredMenuTypeEndsTheRunAndLeavesTheRestQueued) {
    // No CustomMenu was given to the manager, so the step after A finds nothing to open and ends
    // the run with OtherMenu still waiting behind it.
    Start().AddMenu<RecordingMenu>().AddMenu<CustomMenu>().AddMenu<OtherMenu>();
    Menus::GUIManager::Close(&a);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(conveyor.IsStarted());
    EXPECT_FALSE(b.IsActive());
    Start().AddMenu<RecordingMenu>();  // the new run starts from an empty queue
    // Had B survived in the queue, this close would open it instead of ending the second run.
    Menus::GUIManager::Close(&a);
    EXPECT_FALSE(b.IsActive());
    EXPECT_EQ(ends, 2);
}

TEST_F(GUIConveyorTest, TheEndCallbackMayStartTheNextRun) {
    conveyor.StartConveyor([this] {
        ++ends;
        if (ends == 1) {
            // Runs inside the close of A, while the first run is ending. The new run must outlive
            // that ending, so B opens at once and its close raises ends from 1 to 2.
            conveyor.StartConveyor([this] { ++ends; }).AddMenu<OtherMenu>();
        }
    });
    conveyor.AddMenu<RecordingMenu>();
    Menus::GUIManager::Close(&a);
    EXPECT_TRUE(conveyor.IsStarted());
    EXPECT_TRUE(b.IsActive());
    Menus::GUIManager::Close(&b);
    EXPECT_EQ(ends, 2);
}

TEST_F(GUIConveyorTest, ResetForgetsTheCurrentMenuSilently) {
    Start().AddMenu<RecordingMenu>().AddMenu<OtherMenu>();
    conveyor.ResetConveyor();
    Menus::GUIManager::Close(&a);
    EXPECT_FALSE(b.IsActive());
    EXPECT_EQ(ends, 0);
    EXPECT_FALSE(conveyor.IsStarted());
}

}  // namespace
}  // namespace menus_test
