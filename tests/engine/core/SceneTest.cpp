/*
 * Covers scene loading, object lookup and templates. Set-up registers a "Level" scene whose
 * builder numbers its recorder by build, then loads it and steps once, so each fixture test begins
 * with M1 awake but not started. LoadScene only requests a load; a later Step carries it out at
 * the end of its frame, after the old scene has had its updates. That is why several expected
 * journals open with calls to M1 before its teardown.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/engine/core/Recorder.h"
#include "tests/support/LogCapture.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using testing::Journal;
using testing::Recorder;

// Neither type has behaviour. The derived one is there to show that a search for the base type
// finds it as well.
class Marker : public Component {};
class OtherMarker : public Marker {};

class Scenes : public ::testing::Test {
protected:
    // Declared before the world so that it is destroyed after it: recorders hold a reference to
    // the journal and can still write to it during teardown.
    Journal journal;
    World world;
    int builds = 0;

    void SetUp() override {
        // The build count goes into the label, so the journal tells the first scene's recorder,
        // M1, from the rebuilt one, M2.
        world.RegisterScene(0, "Level", [this] {
            ++builds;
            GameObject::Create("Manager").AddComponent<Recorder>(journal,
                                                                 "M" + std::to_string(builds));
        });
        world.LoadScene(0);
        Step();
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i)
            world.Step(1.f / 60.f);
    }
};

TEST_F(Scenes, ReloadDestroysTheOldSceneAndBuildsANewOne) {
    Ref<Recorder> first(FindObjectOfType<Recorder>());
    ASSERT_TRUE(first);
    // Uses up M1's Start, so the journal compared below begins with M1.Update.
    Step();
    journal.clear();
    world.LoadScene(0);
    EXPECT_TRUE(first);  // the load waits for the end of the frame
    Step();
    EXPECT_FALSE(first);
    EXPECT_THAT(journal, ElementsAre("M1.Update", "M1.LateUpdate", "M1.OnDisable", "M1.OnDestroy",
                                     "M2.Awake", "M2.OnEnable"));
    Recorder* second = FindObjectOfType<Recorder>();
    ASSERT_NE(second, nullptr);
    // The new recorder must not match the stale handle, even if it were to land at the old
    // address.
    EXPECT_NE(Ref<Recorder>(second), first);
    EXPECT_EQ(world.ActiveSceneName(), "Level");
}

TEST_F(Scenes, AHeldLoadWaitsWithTheOldScenePlayingAndLoadsOnceTheGateOpens) {
    Ref<Recorder> first(FindObjectOfType<Recorder>());
    bool ready = false;
    world.SetSceneLoadGate([&ready] { return ready; });
    world.LoadScene(0);
    Step(3);
    EXPECT_TRUE(first) << "the old scene plays on while the load is held";
    EXPECT_EQ(builds, 1);
    ready = true;
    Step();
    EXPECT_FALSE(first);
    EXPECT_EQ(builds, 2) << "the held load is done once, when the gate opens";
    // The gate is still open here, so a request that was not used up by the first load would build
    // a third time.
    Step();
    EXPECT_EQ(builds, 2);
}

TEST_F(Scenes, ObjectsMarkedToSurviveStayWithTheirChildren) {
    GameObject& root = GameObject::Create("Persistent");
    GameObject& child = GameObject::Create("Child", &root.GetTransform());
    child.DontDestroyOnLoad();  // applies to its root
    Ref<GameObject> rootHandle(&root), childHandle(&child);
    world.LoadScene(0);
    Step();
    EXPECT_TRUE(rootHandle);
    EXPECT_TRUE(childHandle);
    EXPECT_EQ(GameObject::Find("Persistent"), &root);
    // Shows that the load really took place, so the two objects survived it rather than never
    // being put to the test.
    EXPECT_EQ(builds, 2);
}

TEST_F(Scenes, LoadingAnUnknownSceneIsAnErrorAndKeepsTheCurrentOne) {
    testing::LogCapture log;
    world.LoadScene(7);
    Step();
    // The unknown index does not throw at the call; the test looks for the error once the frame
    // has run.
    EXPECT_TRUE(log.Contains(LogType::Error, "build index 7"));
    EXPECT_EQ(builds, 1);
}

TEST_F(Scenes, FindingSkipsInactiveObjectsButNotDisabledComponents) {
    GameObject& hidden = GameObject::Create("Hidden");
    hidden.AddComponent<Marker>();
    hidden.SetActive(false);
    GameObject& shown = GameObject::Create("Shown");
    shown.SetTag("Player");
    Marker& disabled = shown.AddComponent<Marker>();
    disabled.SetEnabled(false);
    GameObject::Create("Derived").AddComponent<OtherMarker>();

    // Three objects carry a Marker. Hidden is skipped as inactive, Shown counts although its
    // component is disabled, and Derived counts through its base class, which makes two. The
    // single search returns Shown's, created before Derived's.
    EXPECT_EQ(FindObjectOfType<Marker>(), &disabled);
    EXPECT_EQ(FindObjectsOfType<Marker>().size(), 2u);  // Shown's and Derived's
    EXPECT_EQ(GameObject::Find("Hidden"), nullptr);
    EXPECT_EQ(GameObject::FindWithTag("Player"), &shown);
    Object::Destroy(&shown);
    Step();
    EXPECT_NE(FindObjectOfType<Marker>(), nullptr);
    EXPECT_EQ(FindObjectOfType<Marker>()->GetGameObject().Name(), "Derived");
    EXPECT_EQ(GameObject::FindWithTag("Player"), nullptr);
}

TEST_F(Scenes, TemplatesWakeBeforeInstantiateReturnsAndStartNextFrame) {
    Template coin("Coin", [this]() -> GameObject& {
        GameObject& root = GameObject::Create("Coin");
        root.AddComponent<Recorder>(journal, "Coin");
        GameObject::Create("Shine", &root.GetTransform()).AddComponent<Recorder>(journal, "Shine");
        EXPECT_TRUE(journal.empty());  // nothing wakes while the tree is built
        return root;
    });
    GameObject& parent = GameObject::Create("Parent");
    parent.GetTransform().SetPosition({10, 0, 0});
    // Must come before Instantiate, because the builder runs inside that call and expects an empty
    // journal, while set-up left M1.Awake and M1.OnEnable in it.
    journal.clear();
    GameObject& copy = coin.Instantiate(&parent.GetTransform());
    // The whole tree is built first, then woken root before child, with each component's Awake
    // followed directly by its OnEnable.
    EXPECT_THAT(journal,
                ElementsAre("Coin.Awake", "Coin.OnEnable", "Shine.Awake", "Shine.OnEnable"));
    EXPECT_EQ(copy.Name(), "Coin(Clone)");
    // The copy has no offset of its own, so under a parent at (10, 0, 0) it ends up at the
    // parent's position instead of staying at the origin.
    EXPECT_EQ(copy.GetTransform().Position(), glm::vec3(10, 0, 0));
    journal.clear();
    Step();
    // M1.Start appears here because the only earlier frame was the one that loaded its scene at
    // its end.
    EXPECT_THAT(journal, ElementsAre("M1.Start", "Coin.Start", "Shine.Start", "M1.Update",
                                     "Coin.Update", "Shine.Update", "M1.LateUpdate",
                                     "Coin.LateUpdate", "Shine.LateUpdate"));
}

TEST_F(Scenes, TemplateInstantiatedFromAwakeWakesAtOnce) {
    Template child("Child", [this]() -> GameObject& {
        GameObject& root = GameObject::Create("Child");
        root.AddComponent<Recorder>(journal, "C");
        return root;
    });
    world.RegisterScene(1, "Nested", [&] {
        Recorder& builder = GameObject::Create("Builder").AddComponent<Recorder>(journal, "B");
        // Setting onAwake after AddComponent is early enough only because waking waits until the
        // builder returns. Outside a builder, Awake would already have run.
        builder.onAwake = [&] { child.Instantiate(); };
    });
    world.LoadScene(1);
    journal.clear();
    Step();
    // The child is woken completely inside B's Awake, so both of its calls fall between B.Awake
    // and B.OnEnable.
    EXPECT_THAT(journal,
                ElementsAre("M1.Start", "M1.Update", "M1.LateUpdate", "M1.OnDisable",
                            "M1.OnDestroy", "B.Awake", "C.Awake", "C.OnEnable", "B.OnEnable"));
}

TEST_F(Scenes, AThrowingBuilderIsLoggedAndWhatItBuiltIsTornDown) {
    testing::LogCapture log;
    world.RegisterScene(1, "Broken", [this] {
        GameObject::Create("Half").AddComponent<Recorder>(journal, "Half");
        // Thrown before anything wakes, so Half leaves no entry in the journal, not even
        // OnDestroy.
        throw std::runtime_error("no data");
    });
    world.LoadScene(1);
    journal.clear();
    Step(2);
    EXPECT_TRUE(log.Contains(LogType::Exception, "scene Broken: no data"));
    EXPECT_EQ(GameObject::Find("Half"), nullptr);
    // The old scene is already gone when the builder fails, so tearing down the half-built one
    // leaves the world empty. The second of the two steps runs a frame in that state.
    EXPECT_TRUE(world.Roots().empty());
    EXPECT_THAT(journal, ElementsAre("M1.Start", "M1.Update", "M1.LateUpdate", "M1.OnDisable",
                                     "M1.OnDestroy"));
    world.LoadScene(0);  // the world goes on
    Step(2);
    EXPECT_NE(GameObject::Find("Manager"), nullptr);
}

TEST_F(Scenes, ABuilderMayRegisterScenesWhileItRuns) {
    testing::LogCapture log;
    std::string big(64, 'b');  // a capture on the heap, moved as the table grows
    world.RegisterScene(1, "Growing", [this, big] {
        // Adds 38 scenes, indices 2 to 39, while this builder is still running. The captured
        // string is read only afterwards, so a builder whose storage was moved or freed under it
        // would show up here.
        for (int i = 2; i < 40; ++i)
            world.RegisterScene(i, "Extra", [] {});
        GameObject::Create(big);
        throw std::runtime_error("after registering");
    });
    world.LoadScene(1);
    Step();
    EXPECT_TRUE(log.Contains(LogType::Exception, "scene Growing: after registering"));
}

// A build index holds one scene: taking it again is refused, and the first scene stays.
TEST_F(Scenes, RegisteringATakenBuildIndexThrowsNamingItAndBothScenes) {
    EXPECT_THAT([this] { world.RegisterScene(0, "Other", [] { GameObject::Create("Other"); }); },
                ::testing::ThrowsMessage<std::invalid_argument>(::testing::StrEq(
                    "RegisterScene: build index 0 is taken by scene 'Level', so 'Other' cannot "
                    "have it")));
    // The refused call must leave no trace: the name cannot be found, and loading index 0 still
    // builds the Manager.
    EXPECT_EQ(world.FindScene("Other"), std::nullopt);
    world.LoadScene(0);
    Step();
    EXPECT_NE(GameObject::Find("Manager"), nullptr);
    EXPECT_EQ(GameObject::Find("Other"), nullptr);
}

TEST(TemplateLibrary, FoundTemplatesStayValidWhileMoreAreRegistered) {
    World world;
    TemplateLibrary::Register(
        Template("Kept", []() -> GameObject& { return GameObject::Create("K"); }));
    // Keeps a raw pointer to the stored template. The hundred registrations that follow must not
    // move it, so the test then reads through the pointer and compares it with a fresh lookup.
    const Template* kept = TemplateLibrary::Find("Kept");
    ASSERT_NE(kept, nullptr);
    for (int i = 0; i < 100; ++i)
        TemplateLibrary::Register(Template(
            "Filler" + std::to_string(i), []() -> GameObject& { return GameObject::Create("F"); }));
    EXPECT_EQ(kept->Name(), "Kept");
    EXPECT_EQ(TemplateLibrary::Find("Kept"), kept);
}

}  // namespace
}  // namespace engine
