/*
 * Checks when a StateMachine enters, updates and leaves its states, and which triggers it accepts.
 * The fixture builds a small graph and attaches a Recorder to its states, so listener calls land
 * in order in one list that the tests compare as a whole. The machine is idle until the first Step
 * enters the start state; from then on Trigger switches states at once, without waiting for a
 * frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/statemachine/StateMachine.h"

namespace engine {
namespace {

// Records every listener call of every state as "Entered A", "Updated A", "Exited A", into a
// list that outlives it.
class Recorder : public Component {
public:
    std::vector<std::string>* calls = nullptr;

    // The lambdas keep node by reference, so the node must outlive them. The calls list must be
    // set before the first event, because Record writes through it unchecked.
    void Listen(StateNode& node) {
        node.Entered.Add(
            Delegate<void()>::Owned(*this, [this, &node] { Record("Entered", node); }));
        node.Updated.Add(
            Delegate<void()>::Owned(*this, [this, &node] { Record("Updated", node); }));
        node.Exited.Add(Delegate<void()>::Owned(*this, [this, &node] { Record("Exited", node); }));
    }

private:
    void Record(const char* what, const StateNode& node) {
        calls->push_back(std::string(what) + " " + node.Name());
    }
};

class StateMachineTest : public ::testing::Test {
protected:
    // Declared before world and so destroyed after it: a listener that runs while the world is
    // torn down still has a list to write to.
    std::vector<std::string> calls;
    World world;
    GameObject& object = GameObject::Create("Bot");
    StateMachine& machine = object.AddComponent<StateMachine>();
    Recorder& recorder = object.AddComponent<Recorder>();

    // A -> B, B -> A, any -> C.
    StateMachineTest() {
        auto graph = std::make_shared<StateGraph>();
        graph->states = {"A", "B", "C"};
        // Pairs of indexes into states, from and to: {0, 1} is A to B.
        graph->transitions = {{0, 1}, {1, 0}, {StateGraph::kAnyState, 2}};
        graph->startState = 0;
        machine.SetGraph(graph);
        recorder.calls = &calls;
        for (const char* name : {"A", "B", "C"}) {
            // FindState gives null for an unknown name, so this works only after SetGraph and with
            // names from the graph.
            recorder.Listen(*machine.FindState(name));
        }
    }
    void Step() { world.Step(1.f / 60.f); }
};

TEST_F(StateMachineTest, EntersTheStartStateAndUpdatesTheCurrentOneEveryFrame) {
    EXPECT_EQ(machine.CurrentStateName(), "");
    EXPECT_FALSE(machine.Trigger("B")) << "not started";
    Step();
    Step();
    EXPECT_EQ(machine.CurrentStateName(), "A");
    // The frame that enters a state also updates it, so the first Step gives two entries and the
    // second gives one.
    EXPECT_EQ(calls, (std::vector<std::string>{"Entered A", "Updated A", "Updated A"}));
}

TEST_F(StateMachineTest, TriggersFromTheCurrentStateOrFromAnyState) {
    Step();
    calls.clear();
    struct Case {
        const char* to;
        bool fired;
        const char* current;
    };
    for (const Case& c : {Case{"C", true, "C"},     // from any state
                          Case{"A", false, "C"},    // no C -> A
                          Case{"Z", false, "C"},    // no such state
                          Case{"C", true, "C"}}) {  // any -> C from C itself
        EXPECT_EQ(machine.Trigger(c.to), c.fired) << c.to;
        EXPECT_EQ(machine.CurrentStateName(), c.current) << c.to;
    }
    // The two refused triggers leave no trace, while C to C counts as a full exit and entry.
    EXPECT_EQ(calls, (std::vector<std::string>{"Exited A", "Entered C", "Exited C", "Entered C"}));
    EXPECT_EQ(machine.FindState("Z"), nullptr);
}

TEST_F(StateMachineTest, ATriggerDuringATransitionFiresNothing) {
    Step();
    // Starts as true, so the false expected below also proves that the listener ran.
    bool nested = true;
    machine.FindState("B")->Entered.Add(
        Delegate<void()>::Owned(machine, [this, &nested] { nested = machine.Trigger("A"); }));
    // B to A is a valid transition, as the last line shows, so the nested trigger fails only
    // because this one is still under way.
    EXPECT_TRUE(machine.Trigger("B"));
    EXPECT_FALSE(nested);
    EXPECT_EQ(machine.CurrentStateName(), "B");
    EXPECT_TRUE(machine.Trigger("A")) << "after the transition it fires";
}

TEST_F(StateMachineTest, ADestroyedMachineEntersNothingAfterTheExitThatDestroyedIt) {
    Step();
    machine.FindState("A")->Exited.Add(
        Delegate<void()>::Owned(machine, [this] { Object::Destroy(&object); }));
    // The trigger counts as fired although the object is destroyed in the middle of it; B is not
    // entered and A gets no further update.
    EXPECT_TRUE(machine.Trigger("B"));
    Step();  // released at the end of this frame
    EXPECT_EQ(calls, (std::vector<std::string>{"Entered A", "Updated A", "Exited A"}));
}

}  // namespace
}  // namespace engine
