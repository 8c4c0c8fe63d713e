/*
 * Checks the order in which component types get their per-frame calls. Components are updated type
 * by type, with types in the order the world first meets them unless a RunsAfter or RunsBefore
 * declaration says otherwise. The small classes supply such declarations, and the fixture cuts one
 * frame's journal down to its Update entries for comparison. The later tests turn to changes made
 * in the middle of an update, a private override and a constructor that throws.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "tests/engine/core/Recorder.h"
#include "tests/support/LogCapture.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using testing::Journal;
using testing::Recorder;

// Each K gives a distinct type with the same code, so Kind<0> and Kind<1> are ordered separately.
template <int K>
class Kind : public Recorder {
public:
    using Recorder::Recorder;
};

// Declared against types the world meets later, or never updates.
class AfterKind1 : public Recorder {
public:
    using Recorder::Recorder;
    using RunsAfter = ComponentTypes<Kind<1>>;
};
// The declaration is protected here, unlike the public ones in the other types, and it must count
// all the same.
class BeforeKind0 : public Recorder {
public:
    using Recorder::Recorder;

protected:
    using RunsBefore = ComponentTypes<Kind<0>>;
};
// Overrides no callback, so it has no turn in the frame and serves only as a link between the
// types on either side.
class QuietAfterKind1 : public Component {
public:
    using RunsAfter = ComponentTypes<Kind<1>>;
};
class AfterQuiet : public Recorder {
public:
    using Recorder::Recorder;
    using RunsAfter = ComponentTypes<QuietAfterKind1>;
};
// The two cycle types name each other, so one must be declared ahead. An incomplete type is enough
// as an argument of ComponentTypes.
class CycleA;
class CycleB : public Recorder {
public:
    using Recorder::Recorder;
    using RunsAfter = ComponentTypes<CycleA>;
};
class CycleA : public Recorder {
public:
    using Recorder::Recorder;
    using RunsAfter = ComponentTypes<CycleB>;
};

class PrivateUpdate : public Component {
public:
    int updates = 0;

private:
    void Update() override { ++updates; }
};

class ThrowsOnConstruction : public Component {
public:
    explicit ThrowsOnConstruction(bool fail) {
        if (fail)
            throw std::runtime_error("no");
    }
};

class UpdateOrder : public ::testing::Test {
protected:
    Journal journal;  // outlives the world, whose teardown still writes to it
    World world;

    // T needs a constructor taking a journal and a label, which is why the recorder types above
    // inherit Recorder's.
    template <class T = Recorder>
    T& Make(const std::string& label, Transform* parent = nullptr) {
        return GameObject::Create(label, parent).AddComponent<T>(journal, label);
    }
    // The Updates of one frame, in the order they ran.
    std::vector<std::string> UpdatesOfAFrame() {
        journal.clear();
        world.Step(1.f / 60.f);
        std::vector<std::string> updates;
        for (const std::string& entry : journal)
            if (entry.ends_with(".Update"))
                updates.push_back(entry);
        return updates;
    }
};

TEST_F(UpdateOrder, TypesRunOneAfterAnotherInTheOrderMetAndStartsKeepCreationOrder) {
    Make<Kind<0>>("A1");
    Make<Kind<1>>("B1");
    Make<Kind<0>>("A2");
    world.Step(1.f / 60.f);
    // Creation order is A1, B1, A2, and the Starts follow it. Update and LateUpdate take both
    // Kind<0> components before B1.
    EXPECT_THAT(journal, ElementsAre("A1.Awake", "A1.OnEnable", "B1.Awake", "B1.OnEnable",
                                     "A2.Awake", "A2.OnEnable", "A1.Start", "B1.Start", "A2.Start",
                                     "A1.Update", "A2.Update", "B1.Update", "A1.LateUpdate",
                                     "A2.LateUpdate", "B1.LateUpdate"));
}

TEST_F(UpdateOrder, DeclaredOrderWinsAlsoAgainstTypesMetLater) {
    Make<AfterKind1>("After");
    Make<Kind<0>>("K0");
    Make<Kind<1>>("K1");
    Make<BeforeKind0>("Before");
    // The types are met as After, K0, K1, Before. The declarations move After behind K1 and Before
    // ahead of K0.
    EXPECT_THAT(UpdatesOfAFrame(),
                ElementsAre("K1.Update", "After.Update", "Before.Update", "K0.Update"));
}

TEST_F(UpdateOrder, AnOrderHoldsThroughATypeWithoutPerFrameCalls) {
    Make<AfterQuiet>("After");
    GameObject::Create("Quiet").AddComponent<QuietAfterKind1>();
    Make<Kind<1>>("K1");
    // No declaration links AfterQuiet to Kind<1> directly; the order follows from the quiet type
    // between them. By order met alone, After would run first.
    EXPECT_THAT(UpdatesOfAFrame(), ElementsAre("K1.Update", "After.Update"));
}

TEST_F(UpdateOrder, ACycleIsLoggedAndItsTypesRunInTheOrderMet) {
    testing::LogCapture log;
    Make<CycleB>("B");
    Make<CycleA>("A");
    // Neither declaration can be honoured without breaking the other, so B runs first because it
    // was met first.
    EXPECT_THAT(UpdatesOfAFrame(), ElementsAre("B.Update", "A.Update"));
    EXPECT_TRUE(log.Contains(LogType::Error, "CycleB, "));
    EXPECT_TRUE(log.Contains(LogType::Error, "CycleA form a cycle"));
}

TEST_F(UpdateOrder, ChangesDuringAnUpdateTakeEffectForLaterTypesInTheSameFrame) {
    Recorder& first = Make<Kind<0>>("First");
    Recorder& disabled = Make<Kind<1>>("Disabled");
    Recorder& deactivated = Make<Kind<1>>("Deactivated");
    Recorder& enabled = Make<Kind<1>>("Enabled");
    // This full frame starts all four and brings each count to 1, so the component re-enabled
    // later needs no Start before its Update.
    world.Step(1.f / 60.f);
    enabled.SetEnabled(false);
    first.onUpdate = [&] {
        disabled.SetEnabled(false);
        deactivated.GetGameObject().SetActive(false);
        enabled.SetEnabled(true);
    };
    EXPECT_THAT(UpdatesOfAFrame(), ElementsAre("First.Update", "Enabled.Update"));
    // Still 1 from the first frame: both were switched off by the earlier type before their turn
    // came.
    EXPECT_EQ(disabled.updates, 1);
    EXPECT_EQ(deactivated.updates, 1);
}

TEST_F(UpdateOrder, APrivateOverrideIsStillCalled) {
    PrivateUpdate& hidden = GameObject::Create("Hidden").AddComponent<PrivateUpdate>();
    world.Step(1.f / 60.f);
    world.Step(1.f / 60.f);
    // Access is checked where a call is written, not on the override it reaches, so a virtual call
    // through the base class still runs it.
    EXPECT_EQ(hidden.updates, 2);
}

TEST_F(UpdateOrder, AConstructorThatThrowsLeavesNoComponent) {
    GameObject& object = GameObject::Create("Object");
    EXPECT_THROW(object.AddComponent<ThrowsOnConstruction>(true), std::runtime_error);
    EXPECT_EQ(object.Components().size(), 1u);  // the transform
    object.AddComponent<ThrowsOnConstruction>(false);
    // Two, not three: the failed attempt left nothing behind, and the same object accepts the type
    // afterwards.
    EXPECT_EQ(object.Components().size(), 2u);
}

}  // namespace
}  // namespace engine
