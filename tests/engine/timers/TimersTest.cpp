/*
 * Checks the streams that run callbacks on later frames: each frame, after a number of frames, or
 * after a span of game time. Each Step advances the world by one frame, and a new subscription
 * first acts in the frame after the one it was made in. Streams end by firing, by a predicate, by
 * disposal or with their owner. An exception in a callback goes to the log while the other streams
 * carry on.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "tests/support/LogCapture.h"

namespace engine {
namespace {

constexpr float kStep = 1.f / 60.f;

// Two empty component types, so that a log entry can be matched to its owner by type name.
class Owner : public Component {};
class OtherOwner : public Component {};

class Timing : public ::testing::Test {
protected:
    World world;
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i)
            world.Step(kStep);
    }
};

TEST_F(Timing, EveryUpdateMadeDuringAFrameStartsWithTheNext) {
    Step();
    int ticks = 0;
    Stream::EveryUpdate().Subscribe([&] { ++ticks; });
    Step(2);
    EXPECT_EQ(ticks, 2);
}

TEST_F(Timing, FrameTimerFiresOnTheNthFrameAfterItsOwn) {
    Step();  // frame 1
    int64_t firedAt = 0;
    Stream::TimerFrame(2).Subscribe([&] { firedAt = Time::FrameCount(); });
    Step(5);
    // Subscribed on frame 1, so the second frame after it is 1 + 2 = 3.
    EXPECT_EQ(firedAt, 3);
}

TEST_F(Timing, SecondsTimerFiresAtTheRightGameTime) {
    struct Case {
        float seconds;
        int64_t frame;
    };
    // At 60 frames a second, 0.5 s is 30 frames. 0.01 s is shorter than one step, and 0 s still
    // has to wait for the next frame, so both fire on frame 1.
    for (Case c : {Case{0.5f, 30}, Case{1.f, 60}, Case{0.01f, 1}, Case{0.f, 1}}) {
        // A new world for each case starts its frame count afresh, so firedAt can be compared
        // directly.
        World fresh;
        int64_t firedAt = 0;
        int fired = 0;
        Stream::Timer(c.seconds).Subscribe([&] {
            ++fired;
            firedAt = Time::FrameCount();
        });
        // Runs well past the longest delay of 60 frames, so a timer that fired twice would be
        // noticed.
        for (int i = 0; i < 100; ++i)
            fresh.Step(kStep);
        EXPECT_EQ(fired, 1) << c.seconds;
        EXPECT_EQ(firedAt, c.frame) << c.seconds;
    }
}

TEST_F(Timing, EveryUpdateEndsWhenItsOwnerIsDisabledAndCompletes) {
    Owner& owner = GameObject::Create("O").AddComponent<Owner>();
    int ticks = 0, completed = 0;
    Stream::EveryUpdate().TakeUntilDisable(owner).Subscribe([&] { ++ticks; }, [&] { ++completed; });
    Step(3);
    EXPECT_EQ(ticks, 3);
    owner.SetEnabled(false);
    Step(3);
    EXPECT_EQ(ticks, 3);
    // Being disabled completes the stream once, and it then leaves the active list.
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(world.GetTimers().ActiveCount(), 0u);
}

TEST_F(Timing, StreamBoundToADestroyedOwnerNeverRunsAgain) {
    Owner& owner = GameObject::Create("O").AddComponent<Owner>();
    int ticks = 0;
    Stream::EveryUpdate().TakeUntilDestroy(owner).Subscribe([&] { ++ticks; });
    Step(2);
    Object::Destroy(&owner.GetGameObject());
    Step(3);
    EXPECT_EQ(ticks, 2);
}

TEST_F(Timing, TakeWhileAndDisposeEndStreams) {
    int ticks = 0, disposedTicks = 0;
    // The predicate reads the counter that the callback raises. After the third tick it turns
    // false, so the count stays at 3 although 12 frames run.
    Stream::EveryUpdate().TakeWhile([&] { return ticks < 3; }).Subscribe([&] { ++ticks; });
    Disposable d = Stream::EveryUpdate().Subscribe([&] { ++disposedTicks; });
    Step(2);
    EXPECT_TRUE(d.IsActive());
    d.Dispose();
    Step(10);
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(disposedTicks, 2);
    EXPECT_FALSE(d.IsActive());
}

TEST_F(Timing, AThrowingTimerIsLoggedAndTheOthersStillRun) {
    testing::LogCapture log;
    int fired = 0;
    // Subscribed ahead of the counting timer, so an exception that escaped would keep that one
    // from firing.
    Stream::TimerFrame(1).Subscribe([] { throw std::runtime_error("bad"); });
    Stream::TimerFrame(1).Subscribe([&] { ++fired; });
    Step(2);
    EXPECT_EQ(fired, 1);
    EXPECT_TRUE(log.Contains(LogType::Exception, "bad"));
}

TEST_F(Timing, AThrowingTakeWhileEndsItsStreamOnly) {
    testing::LogCapture log;
    int ticks = 0;
    Stream::EveryUpdate()
        .TakeWhile([]() -> bool { throw std::runtime_error("bad predicate"); })
        .Subscribe([] {});
    Stream::EveryUpdate().Subscribe([&] { ++ticks; });
    Step(3);
    EXPECT_EQ(ticks, 3);
    // One entry for three frames: the stream ended at the first throw instead of failing again
    // each frame.
    EXPECT_EQ(log.Count(LogType::Exception), 1);
}

TEST_F(Timing, CompletionOfAStreamWhoseOwnerIsDestroyedLateInTheFrameMayTouchTheOwner) {
    Owner& owner = GameObject::Create("Owner").AddComponent<Owner>();
    std::string seen;
    Stream::EveryUpdate().TakeUntilDestroy(owner).Subscribe(
        [] {}, [&owner, &seen] { seen = owner.GetGameObject().Name(); });
    // Appends to what the first completion wrote, so the expected text also fixes their order.
    // Destroying the owner ends a TakeUntilDisable stream too.
    Stream::EveryUpdate().TakeUntilDisable(owner).Subscribe(
        [] {}, [&owner, &seen] { seen += owner.IsDestroying() ? "+destroying" : "+alive"; });
    Step();
    // Destroyed after the timer phase: its completion runs before the owner is released.
    world.SetRenderCallback([&owner] { Object::Destroy(&owner.GetGameObject()); });
    Step();
    // The callback holds owner by reference and would run again on the next frame, so it is
    // removed before the owner is released.
    world.SetRenderCallback({});
    EXPECT_EQ(seen, "Owner+destroying");
    Step(2);
    EXPECT_EQ(world.GetTimers().ActiveCount(), 0u);
}

TEST_F(Timing, AnythingThrownIsLoggedWithTheOwningComponent) {
    testing::LogCapture log;
    OtherOwner& owner = GameObject::Create("O").AddComponent<OtherOwner>();
    int fired = 0;
    // An int carries no message the way std::exception does, so the log names the owner's type and
    // "unknown exception".
    Stream::TimerFrame(1).TakeUntilDestroy(owner).Subscribe([] { throw 42; });
    Stream::TimerFrame(1).Subscribe([] { throw 7; });
    Stream::TimerFrame(1).Subscribe([&] { ++fired; });
    Step(2);
    EXPECT_EQ(fired, 1);
    EXPECT_TRUE(log.Contains(LogType::Exception, "OtherOwner: unknown exception"));
    EXPECT_EQ(log.Count(LogType::Exception), 2);
}

TEST_F(Timing, AStaleDisposableNeverReachesTheSubscriptionThatReusedItsSlot) {
    int ticks = 0;
    Disposable first = Stream::EveryUpdate().Subscribe([] {});
    first.Dispose();
    Step();  // the slot is free again
    Disposable second = Stream::EveryUpdate().Subscribe([&] { ++ticks; });
    // This handle's subscription is long over. If disposal went by slot alone, it would end the
    // second stream here.
    first.Dispose();
    EXPECT_FALSE(first.IsActive());
    EXPECT_TRUE(second.IsActive());
    Step(2);
    EXPECT_EQ(ticks, 2);
}

TEST_F(Timing, DisposableOutlivingItsWorldIsHarmless) {
    Disposable d;
    {
        // The subscription is still active when this world ends at the closing brace, while d
        // lives on and must not reach into it.
        World other;
        d = Stream::EveryUpdate().Subscribe([] {});
    }
    d.Dispose();
    EXPECT_FALSE(d.IsActive());
}

}  // namespace
}  // namespace engine
