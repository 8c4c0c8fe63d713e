/*
 * Pins down the order of lifecycle callbacks from waking to destruction. Recorders made by the
 * fixture write into one shared journal, Step runs whole frames, and the tests compare the journal
 * with an exact sequence. Several tests step once and clear the journal first, so that waking and
 * Start are already behind them. Lambdas set on a recorder act from inside a callback, in the
 * middle of a frame.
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

class Lifecycle : public ::testing::Test {
protected:
    Journal journal;  // outlives the world, whose teardown still writes to it
    World world;

    // Outside a scene builder, the component wakes during AddComponent, so its Awake and OnEnable
    // are in the journal before any Step.
    Recorder& Make(const std::string& label, Transform* parent = nullptr) {
        return GameObject::Create(label, parent).AddComponent<Recorder>(journal, label);
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i)
            world.Step(1.f / 60.f);
    }
};

TEST_F(Lifecycle, SceneLoadWakesAllThenStartsBeforeTheFirstUpdate) {
    world.RegisterScene(0, "S", [this] {
        Make("A");
        Make("B");
    });
    world.LoadScene(0);
    Step();  // the load happens at the end of this frame
    EXPECT_THAT(journal, ElementsAre("A.Awake", "A.OnEnable", "B.Awake", "B.OnEnable"));
    journal.clear();
    Step();
    // Calls go phase by phase, not object by object: both Starts, then both Updates, then both
    // LateUpdates.
    EXPECT_THAT(journal, ElementsAre("A.Start", "B.Start", "A.Update", "B.Update", "A.LateUpdate",
                                     "B.LateUpdate"));
}

TEST_F(Lifecycle, ComponentAddedDuringUpdateWakesAtOnceAndStartsNextFrame) {
    Recorder& a = Make("A");
    Step();
    // `done` lives inside the mutable closure and exchange returns its old value, so only the
    // first Update adds a component. Otherwise the second frame would add another N.
    a.onUpdate = [&, done = false]() mutable {
        if (!std::exchange(done, true))
            a.GetGameObject().AddComponent<Recorder>(journal, "N");
    };
    journal.clear();
    Step();
    // N wakes inside A's Update, ahead of A.LateUpdate, but gets no LateUpdate of its own in this
    // frame because it has not started.
    EXPECT_THAT(journal, ElementsAre("A.Update", "N.Awake", "N.OnEnable", "A.LateUpdate"));
    journal.clear();
    Step();
    EXPECT_THAT(journal,
                ElementsAre("N.Start", "A.Update", "N.Update", "A.LateUpdate", "N.LateUpdate"));
}

TEST_F(Lifecycle, InactiveObjectWakesWhenFirstActivated) {
    GameObject& object = GameObject::Create("Late");
    object.SetActive(false);
    object.AddComponent<Recorder>(journal, "L");
    Step(2);
    EXPECT_TRUE(journal.empty());
    object.SetActive(true);
    EXPECT_THAT(journal, ElementsAre("L.Awake", "L.OnEnable"));
    object.SetActive(false);
    object.SetActive(true);
    Step();
    // Switching off and on repeats OnEnable but not Awake. Start still comes once, in the first
    // frame after that.
    EXPECT_THAT(journal, ElementsAre("L.Awake", "L.OnEnable", "L.OnDisable", "L.OnEnable",
                                     "L.Start", "L.Update", "L.LateUpdate"));
}

TEST_F(Lifecycle, DeactivatingAParentDisablesTheWholeSubtree) {
    Recorder& parent = Make("P");
    Make("C", &parent.GetTransform());
    Step();
    journal.clear();
    parent.GetGameObject().SetActive(false);
    Step();
    EXPECT_THAT(journal, ElementsAre("P.OnDisable", "C.OnDisable"));
}

TEST_F(Lifecycle, DisabledComponentStartsOnlyOnceEnabled) {
    Recorder& a = Make("A");
    a.SetEnabled(false);
    // Make already woke A, so this drops its Awake, OnEnable and OnDisable and leaves only what
    // the following frames write.
    journal.clear();
    Step(2);
    EXPECT_TRUE(journal.empty());
    a.SetEnabled(true);
    Step();
    EXPECT_THAT(journal, ElementsAre("A.OnEnable", "A.Start", "A.Update", "A.LateUpdate"));
}

TEST_F(Lifecycle, DestroyDuringUpdateIsDeferredToTheEndOfTheFrame) {
    Recorder& a = Make("A");
    Recorder& b = Make("B");
    Ref<Recorder> handleB(&b);
    Step();
    a.onUpdate = [&, done = false]() mutable {
        if (std::exchange(done, true))
            return;
        // B is marked before its own turn in this frame, so B.Update is missing from the journal
        // below although B still exists.
        Object::Destroy(&b.GetGameObject());
        EXPECT_TRUE(handleB);  // still there until the frame ends
        EXPECT_TRUE(handleB->IsDestroying());
    };
    journal.clear();
    Step();
    EXPECT_THAT(journal, ElementsAre("A.Update", "A.LateUpdate", "B.OnDisable", "B.OnDestroy"));
    EXPECT_FALSE(handleB);
    // Reaching through a dead handle throws instead of reading freed memory.
    EXPECT_THROW(static_cast<void>(handleB->updates), MissingReferenceError);
}

TEST_F(Lifecycle, DestroyingAComponentKeepsItsObject) {
    Recorder& a = Make("A");
    GameObject& object = a.GetGameObject();
    Ref<GameObject> objectHandle(&object);
    Step();
    // The argument is the component itself, not its object, so only the component goes.
    Object::Destroy(&a);
    Step();
    EXPECT_TRUE(objectHandle);
    EXPECT_EQ(object.GetComponent<Recorder>(), nullptr);
    EXPECT_EQ(object.Components().size(), 1u);  // the transform
}

TEST_F(Lifecycle, OnDestroyRunsOnlyForComponentsThatWoke) {
    GameObject& object = GameObject::Create("Never");
    object.SetActive(false);
    object.AddComponent<Recorder>(journal, "N");
    Object::Destroy(&object);
    Step();
    EXPECT_TRUE(journal.empty());
}

TEST_F(Lifecycle, ExceptionInACallbackIsLoggedWithTheComponentAndTheFrameGoesOn) {
    testing::LogCapture log;
    Recorder& a = Make("A");
    Recorder& b = Make("B");
    a.onUpdate = [] { throw std::runtime_error("broken"); };
    Step(2);
    EXPECT_EQ(b.updates, 2);
    // The recorder counts an update before it runs the callback, so throwing calls count too. Two
    // in two frames means the exception did not switch A off.
    EXPECT_EQ(a.updates, 2);
    EXPECT_TRUE(log.Contains(LogType::Exception, "engine::testing::Recorder: broken"));
}

}  // namespace
}  // namespace engine
