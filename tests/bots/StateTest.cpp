/*
 * Tests the State base class on a real state machine whose three states form a ring, First to
 * Second to Third and back. The object stays inactive while a test adds the states it needs, then
 * Wake starts them together and Step runs frames. Changes are asked through ChangeState, and the
 * results are read from the machine, the shared StateData and the captured log.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/statemachine/StateMachine.h"
#include "src/bots/State.h"
#include "src/bots/StateData.h"
#include "tests/support/LogCapture.h"

namespace {

using engine::LogType;

// The start state. It records when its updates come, and Go lets a test ask for a change from
// outside.
class FirstState : public State<StateData> {
public:
    int updates = 0;
    int rareUpdates = 0;
    std::vector<int> rareAt;  // the update counts at which rare updates came
    int changeRateAt = -1;    // at this update the rare-update count becomes 3

    void Go(std::string_view to) { ChangeState(to); }

protected:
    void OnUpdate() override {
        // The count is raised before the comparison, so it starts at 1 and the default of -1 never
        // matches.
        if (++updates == changeRateAt) {
            SetRareUpdateSkipFrames(3);
        }
    }
    void OnRareUpdate() override { rareAt.push_back(updates); }
};

// Asks for another state as it is entered, before its first update.
class SecondState : public State<StateData> {
public:
    int updates = 0;
    bool cameFromFirst = false;
    std::string askOnEnter = "ThirdState";

protected:
    void OnEnter() override {
        // Can be asked here because the previous state is already recorded when OnEnter runs.
        cameFromFirst = IsFrom<FirstState>();
        ChangeState(askOnEnter);
    }
    void OnUpdate() override { ++updates; }
};

// Needs no code of its own, as the graph refers to it by its class name.
class ThirdState : public State<StateData> {};
class StrayState : public State<StateData> {};  // not in the graph

class StateTest : public ::testing::Test {
protected:
    // Members are built in this order, so the world exists before the object is created, and are
    // destroyed in reverse.
    engine::World world;
    engine::GameObject& object = engine::GameObject::Create("Bot", nullptr);
    engine::testing::LogCapture log;

    StateTest() {
        auto graph = std::make_shared<engine::StateGraph>();
        graph->states = {"FirstState", "SecondState", "ThirdState"};
        // Pairs of indices into states, from and to. First to Third and Second to First are left
        // out, and the tests for missing transitions rely on that.
        graph->transitions = {{0, 1}, {1, 2}, {2, 0}};
        graph->startState = 0;
        object.SetActive(false);  // wakes with all its parts
        object.AddComponent<engine::StateMachine>().SetGraph(graph);
        object.AddComponent<StateData>();
    }
    template <class S>
    S& Add() {
        return object.AddComponent<S>();
    }
    void Wake() { object.SetActive(true); }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            world.Step(1.f / 60.f);
        }
    }
    engine::StateMachine& Machine() { return *object.GetComponent<engine::StateMachine>(); }
    StateData& Data() { return *object.GetComponent<StateData>(); }
};

TEST_F(StateTest, RareUpdatesEveryTenthUpdateAndAChangedCountAfterTheRunningCountdown) {
    FirstState& first = Add<FirstState>();
    first.changeRateAt = 12;
    Wake();
    Step(30);
    // The count changes at update 12, but the countdown already running still ends at 20. After
    // that a rare update comes every 3: 23, 26, 29. The next, at 32, lies beyond the 30 steps.
    EXPECT_EQ(first.rareAt, (std::vector<int>{10, 20, 23, 26, 29}));
}

TEST_F(StateTest, AChangeAskedOnEnterHappensOnTheFirstUpdateWithoutOnUpdate) {
    FirstState& first = Add<FirstState>();
    SecondState& second = Add<SecondState>();
    Add<ThirdState>();
    Wake();
    Step();
    EXPECT_EQ(Data().CurrentState, "FirstState");
    // First has already had an update, so its change is made at once, while the one Second asks
    // for on entry is held until the next step.
    first.Go("SecondState");
    EXPECT_EQ(Machine().CurrentStateName(), "SecondState") << "the change waits";
    EXPECT_TRUE(second.cameFromFirst);
    EXPECT_EQ(Data().PrevState, "FirstState");
    Step();
    EXPECT_EQ(Machine().CurrentStateName(), "ThirdState");
    // The held change takes the place of the first update, so OnUpdate is never reached.
    EXPECT_EQ(second.updates, 0);
    EXPECT_EQ(Data().PrevState, "SecondState");
    EXPECT_EQ(log.Count(LogType::Error), 0);
}

TEST_F(StateTest, AMissingTransitionIsLoggedAndTheStateStays) {
    FirstState& first = Add<FirstState>();
    Wake();
    Step();
    first.Go("ThirdState");
    EXPECT_EQ(Machine().CurrentStateName(), "FirstState");
    EXPECT_TRUE(log.Contains(LogType::Error, "Transition from FirstState to ThirdState not found"));
}

TEST_F(StateTest, ADeferredChangeThatCannotFireIsRetriedAndLoggedOnEveryUpdate) {
    FirstState& first = Add<FirstState>();
    // Set before Wake, because the name is read when the state is entered.
    Add<SecondState>().askOnEnter = "FirstState";  // the graph has no SecondState -> FirstState
    Wake();
    Step();
    first.Go("SecondState");
    Step(3);
    // One error for each of the three steps: a failed change stays pending. Entering Second logs
    // none, as that transition exists.
    EXPECT_EQ(log.Count(LogType::Error), 3);
    EXPECT_TRUE(
        log.Contains(LogType::Error, "Transition from SecondState to FirstState not found"));
    EXPECT_EQ(Machine().CurrentStateName(), "SecondState");
}

TEST_F(StateTest, AStateMissingFromTheGraphIsLoggedOnceAndStaysInert) {
    Add<FirstState>();
    Add<StrayState>();
    Wake();
    Step(3);
    // Three steps but one error, so the state is not reported again on each update.
    EXPECT_EQ(log.Count(LogType::Error), 1);
    EXPECT_TRUE(log.Contains(LogType::Error, "State StrayState not found in state machine"));
}

}  // namespace
