/*
 * Checks that a reset of the global events removes their listeners but keeps the event objects,
 * and that arguments reach the listeners. The events are static and outlast a test, so the fixture
 * resets them before and after each one. SubscribeAll gives each event one counting listener and
 * RaiseAll raises each event once, so the count tells how many listeners were still there.
 */
#include "src/framework/EventManager.h"

#include <gtest/gtest.h>

namespace {

class EventManagerTest : public ::testing::Test {
protected:
    void SetUp() override { EventManager::Reset(); }
    // Listeners hold pointers to the fixture's counter or to a test's local variable, and would
    // dangle if they stayed on.
    void TearDown() override { EventManager::Reset(); }

    void SubscribeAll() {
        EventManager::OnStartGame().Subscribe([calls = &calls] { ++*calls; });
        EventManager::OnEndGame().Subscribe([calls = &calls](EndGameStatus) { ++*calls; });
        EventManager::OnFinalMoveCam().Subscribe([calls = &calls] { ++*calls; });
        EventManager::OnSliderValueChange().Add(
            [calls = &calls](float, engine::Color) { ++*calls; });
        EventManager::OnClickDoneButton().Add([calls = &calls] { ++*calls; });
    }
    void RaiseAll() {
        EventManager::OnStartGame().Invoke();
        EventManager::OnEndGame().Invoke({true, 50.f});
        EventManager::OnFinalMoveCam().Invoke();
        EventManager::OnSliderValueChange().Invoke(10.f, engine::Color::Green());
        EventManager::OnClickDoneButton().Invoke();
    }

    int calls = 0;
};

TEST_F(EventManagerTest, ResetEmptiesAllFiveAndKeepsThemUsable) {
    GlobalEvent<>* startGame = &EventManager::OnStartGame();
    SubscribeAll();
    EventManager::Reset();
    RaiseAll();
    EXPECT_EQ(calls, 0);
    // Code that kept a reference to an event from before the reset can go on using it.
    EXPECT_EQ(&EventManager::OnStartGame(), startGame);  // the same objects, emptied

    SubscribeAll();
    RaiseAll();
    // Five listeners called once each; one left from the first round would make it more.
    EXPECT_EQ(calls, 5);
}

TEST_F(EventManagerTest, MembersCarryTheirArguments) {
    struct Seen {
        EndGameStatus status;
        float value = 0.f;
        engine::Color color;
    } seen;
    // Both listeners point to a local of this test, so these events must not be raised between its
    // end and the reset in TearDown.
    EventManager::OnEndGame().Subscribe([seen = &seen](EndGameStatus s) { seen->status = s; });
    EventManager::OnSliderValueChange().Add([seen = &seen](float value, engine::Color color) {
        seen->value = value;
        seen->color = color;
    });
    EventManager::OnEndGame().Invoke({true, 87.5f});
    EventManager::OnSliderValueChange().Invoke(42.f, engine::Color::Green());
    EXPECT_TRUE(seen.status.win);
    EXPECT_FLOAT_EQ(seen.status.percent, 87.5f);
    // 42 differs from the initial 0, so a listener that was not called would show.
    EXPECT_FLOAT_EQ(seen.value, 42.f);
    EXPECT_EQ(seen.color, engine::Color::Green());
}

}  // namespace
