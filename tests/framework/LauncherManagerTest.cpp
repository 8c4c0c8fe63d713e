/*
 * Checks when a launcher calls its targets: global awakes and then awakes during the load of a
 * scene, starts in the frame after it. Probes write each call to a journal, and the log capture
 * holds the errors for entries that cannot be called. The launch state is static and outlasts a
 * world, so the fixture resets it around each test; otherwise a test would begin with the launch
 * of an earlier one already over.
 */
#include "src/framework/LauncherManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/framework/SceneWorld.h"
#include "tests/support/LogCapture.h"

// Returns the application to its launch state between tests.
struct LauncherManagerTestAccess {
    // The struct stands outside the unnamed namespace below, where the same name would make a
    // different type that a friend declaration in LauncherManager could not refer to.
    static void ResetLaunch() { LauncherManager::inited_ = false; }
};

namespace {

using engine::GameObject;
using engine::LogType;
using engine::Ref;
using ::testing::ElementsAre;
using Journal = std::vector<std::string>;

// Writes "label.Operation" for each launcher call it receives.
class LaunchProbe : public engine::Component,
                    public ILauncherGlobalAwake,
                    public ILauncherAwake,
                    public ILauncherStart {
public:
    LaunchProbe(Journal& journal, std::string label)
        : journal_(journal), label_(std::move(label)) {}
    void AwakeGlobal() override { journal_.push_back(label_ + ".AwakeGlobal"); }
    void AwakeLauncher() override { journal_.push_back(label_ + ".AwakeLauncher"); }
    void StartLauncher() override { journal_.push_back(label_ + ".StartLauncher"); }

private:
    Journal& journal_;
    std::string label_;
};

class NotALauncherTarget : public engine::Component {};

class LauncherTest : public ::testing::Test {
protected:
    void SetUp() override { LauncherManagerTestAccess::ResetLaunch(); }
    void TearDown() override { LauncherManagerTestAccess::ResetLaunch(); }

    // The label names both the object and its journal entries.
    Ref<LaunchProbe> Probe(const char* label) {
        return &GameObject::Create(label).AddComponent<LaunchProbe>(journal, label);
    }
    LauncherManager& Launcher() {
        return GameObject::Create("Launcher").AddComponent<LauncherManager>();
    }

    Journal journal;  // outlives the world
    engine::testing::LogCapture log;
    // Declared last and so destroyed first: its probes refer to the journal, and anything logged
    // while it closes still reaches the capture.
    framework_testing::SceneWorld scene;
};

TEST_F(LauncherTest, GlobalAwakesThenAwakesAtRegistrationAndStartsBeforeTheFirstFrame) {
    scene.Load([&] {
        // The lists are filled after the component has been added, so the launcher cannot read
        // them while it is being added, but has to do so later in the load.
        LauncherManager& launcher = Launcher();
        launcher.globalAwakes = {Probe("G1"), Probe("G2")};
        launcher.awakes = {Probe("A1"), Probe("A2")};
        launcher.starts = {Probe("S1")};
    });
    EXPECT_THAT(journal, ElementsAre("G1.AwakeGlobal", "G2.AwakeGlobal", "A1.AwakeLauncher",
                                     "A2.AwakeLauncher"));
    // Starts are held back until a frame runs, so the journal gains its last entry here.
    scene.Step();
    EXPECT_THAT(journal, ElementsAre("G1.AwakeGlobal", "G2.AwakeGlobal", "A1.AwakeLauncher",
                                     "A2.AwakeLauncher", "S1.StartLauncher"));
}

TEST_F(LauncherTest, AppStopsLaunchingTwoFramesAfterTheFirstRegistration) {
    EXPECT_TRUE(LauncherManager::IsAppLaunching());
    scene.Load([&] { Launcher(); });  // registers in the frame of the load
    EXPECT_TRUE(LauncherManager::IsAppLaunching());
    // After one frame the application still counts as launching; the second one ends that.
    scene.Step();
    EXPECT_TRUE(LauncherManager::IsAppLaunching());
    scene.Step();
    EXPECT_FALSE(LauncherManager::IsAppLaunching());
}

TEST_F(LauncherTest, LaunchEndsEvenWhenTheLauncherIsDestroyedFirst) {
    Ref<LauncherManager> launcher;
    scene.Load([&] { launcher = &Launcher(); });
    // The launcher goes before the two frames are over, so the end of the launch must not depend
    // on its still being there.
    engine::Object::Destroy(&launcher->GetGameObject());
    scene.Step(2);
    // A Ref tests as false once its object has been destroyed.
    EXPECT_FALSE(launcher);
    EXPECT_FALSE(LauncherManager::IsAppLaunching());
}

TEST_F(LauncherTest, SceneLoadedAfterTheLaunchRunsAwakesButNoGlobalAwakes) {
    scene.Load([&] {
        LauncherManager& launcher = Launcher();
        launcher.globalAwakes = {Probe("G")};
        launcher.awakes = {Probe("A")};
    });
    // Two frames end the launch, so the reload below comes after it.
    scene.Step(2);
    // Drops the calls of the first load, so that the journal holds just what the reload causes.
    journal.clear();
    // Builds the same scene again, with G in the list of global awakes as before, yet G is not
    // called.
    scene.Reload();
    EXPECT_THAT(journal, ElementsAre("A.AwakeLauncher"));
}

TEST_F(LauncherTest, EntryWithoutTheInterfaceIsSkippedWithAnError) {
    scene.Load([&] {
        LauncherManager& launcher = Launcher();
        // The list accepts components of any type, so a missing interface shows up at run time and
        // not when compiling.
        Ref<engine::Component> stranger =
            &GameObject::Create("Stranger").AddComponent<NotALauncherTarget>();
        // A valid entry stands between two bad ones, to show that a bad entry does not stop the
        // rest. An empty reference gets the same message as a component without the interface, and
        // the index in it counts from 0.
        launcher.awakes = {stranger, Probe("A"), nullptr};
    });
    EXPECT_THAT(journal, ElementsAre("A.AwakeLauncher"));
    // Stops the test if the errors are missing, since the lines below index into the entries. They
    // also rely on nothing else being logged before the two errors.
    ASSERT_EQ(log.Count(LogType::Error), 2);
    EXPECT_EQ(log.entries[0].message,
              "LauncherManager: entry 0 of awakes does not implement ILauncherAwake");
    EXPECT_EQ(log.entries[1].message,
              "LauncherManager: entry 2 of awakes does not implement ILauncherAwake");
}

TEST_F(LauncherTest, StartTargetDestroyedBeforeTheFirstFrameIsNotCalled) {
    Ref<LaunchProbe> target;
    scene.Load([&] {
        target = Probe("S");
        Launcher().starts = {target};
    });
    // The load has not called the starts yet, so the target can still go first. The launcher's
    // list then holds an empty reference, which it must pass over.
    engine::Object::Destroy(&target->GetGameObject());
    scene.Step(2);  // released at the end of the first, launcher started in the second
    EXPECT_TRUE(journal.empty());
}

}  // namespace
