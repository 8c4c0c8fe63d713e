/*
 * Drives tweens frame by frame through a world and checks the values they write, their callbacks
 * and their lifetime. A test starts a tween, advances the world by fixed frames of 1/60 s, then
 * reads the target and the handle. Nothing depends on real time, so frame counts decide what has
 * finished.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/math/Quat.h"
#include "tests/support/LogCapture.h"

namespace engine {
namespace {

constexpr float kStep = 1.f / 60.f;

class Tweening : public ::testing::Test {
protected:
    World world;
    // The world is declared first, so it exists by the time this object is created. The reference
    // dangles once a test has destroyed the object.
    Transform& target = GameObject::Create("T").GetTransform();
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i)
            world.Step(kStep);
    }
};

TEST_F(Tweening, LandsExactlyOnTheTargetAndCallsBackOnce) {
    target.SetPosition({0.1f, 0.2f, 0.3f});
    int completed = 0;
    Tween::Move(target, {1.f / 3.f, 7.77f, -2.f}, 0.5f).OnComplete([&] { ++completed; });
    // 29 frames are 0.483 s, just short of the 0.5 s duration. The next 40 run well past the end,
    // so a repeated callback would show.
    Step(29);
    EXPECT_NE(target.Position(), glm::vec3(1.f / 3.f, 7.77f, -2.f));
    Step(40);
    EXPECT_EQ(target.Position(), glm::vec3(1.f / 3.f, 7.77f, -2.f));
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(world.GetTweens().ActiveCount(), 0u);
}

TEST_F(Tweening, EasesShapeTheProgress) {
    struct Case {
        Ease ease;
        float expectedHalfway;
    };
    // At half time OutQuad gives 1 - 0.5 * 0.5 = 0.75, and InSine gives 1 - cos(45 degrees), about
    // 0.293.
    for (Case c : {Case{Ease::Linear, 0.5f}, Case{Ease::OutQuad, 0.75f},
                   Case{Ease::InSine, 1.f - std::cos(0.5f * 1.5707964f)}}) {
        target.SetPosition({0, 0, 0});
        Tween::MoveY(target, 1.f, 1.f).SetEase(c.ease);
        Step(30);
        EXPECT_NEAR(target.Position().y, c.expectedHalfway, 1e-3f);
        // Ends this tween before the next case reuses the target, with one spare frame for
        // rounding.
        Step(31);
    }
}

TEST_F(Tweening, RotateTakesTheShortestWay) {
    target.SetEulerAngles({0, 350, 0});
    Tween::Rotate(target, {0, 10, 0}, 1.f).SetEase(Ease::Linear);
    Step(30);
    // From 350 to 10 degrees is 20 degrees through 0, so halfway lies at 0. The long way round
    // would be at 180.
    EXPECT_NEAR(Quat::Angle(target.Rotation(), Quat::Euler({0, 0, 0})), 0.f, 0.01f);
    Step(31);
    EXPECT_NEAR(target.EulerAngles().y, 10.f, 1e-3f);
}

TEST_F(Tweening, RestartWithoutAutoKillPlaysAgainFromTheStart) {
    int completed = 0;
    TweenHandle t =
        Tween::MoveY(target, 2.f, 0.1f).SetAutoKill(false).OnComplete([&] { ++completed; });
    Step(10);
    EXPECT_TRUE(t.IsComplete());
    EXPECT_TRUE(t.IsActive());
    t.Restart();
    // No frame has run since Restart, so the restart itself must write the start value.
    EXPECT_EQ(target.Position().y, 0.f);
    Step(10);
    EXPECT_EQ(target.Position().y, 2.f);
    EXPECT_EQ(completed, 2);
    t.Kill();
    EXPECT_FALSE(t.IsActive());
}

TEST_F(Tweening, RestartAfterTheTargetIsGoneDoesNothing) {
    TweenHandle t = Tween::MoveY(target, 2.f, 0.1f).SetAutoKill(false);
    Step(10);
    Object::Destroy(&target.GetGameObject());
    Step();
    t.Restart();  // must not write the released transform (ASan checks)
    Step(10);
    EXPECT_FALSE(t.IsActive());
}

class Faulty : public Component {};

TEST_F(Tweening, AnythingThrownIsLoggedWithTheOwnerAndEndsThatTweenOnly) {
    testing::LogCapture log;
    Faulty& owner = GameObject::Create("F").AddComponent<Faulty>();
    float value = 0.f;
    TweenHandle faulty = Tween::Float(
        owner, [] { return 0.f; }, [](float) { throw 42; }, 1.f, 0.1f);
    faulty.SetAutoKill(false);
    // Shares the owner with the throwing tween, yet must still reach its end value.
    Tween::Float(
        owner, [&value] { return value; }, [&value](float v) { value = v; }, 1.f, 0.1f);
    Step(10);
    EXPECT_EQ(value, 1.f);
    EXPECT_FALSE(faulty.IsActive());
    EXPECT_TRUE(log.Contains(LogType::Exception, "Faulty: unknown exception"));
    // The 0.01 s duration is shorter than a frame, so the first step lands on 1 and does not
    // throw.
    TweenHandle restarted = Tween::Float(
        owner, [] { return 0.f; },
        [](float v) {
            if (v < 1.f)
                throw 7;
        },
        1.f, 0.01f);
    restarted.SetAutoKill(false);
    Step(2);
    restarted.Restart();  // applies the start value, which throws: logged, not thrown
    EXPECT_FALSE(restarted.IsActive());
    EXPECT_EQ(log.Count(LogType::Exception), 2);
}

TEST_F(Tweening, TweenOfADestroyedTargetEndsQuietly) {
    int completed = 0;
    Tween::Move(target, {5, 5, 5}, 0.2f).OnComplete([&] { ++completed; });
    Step(2);
    Object::Destroy(&target.GetGameObject());
    Step(30);
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(world.GetTweens().ActiveCount(), 0u);
}

TEST_F(Tweening, DelayHoldsTheStart) {
    Tween::MoveY(target, 1.f, 0.1f).SetDelay(0.5f);
    // The delay lasts 30 frames; 39 frames, or 0.65 s, cover the delay and the 0.1 s move.
    Step(29);
    EXPECT_EQ(target.Position().y, 0.f);
    Step(10);
    EXPECT_EQ(target.Position().y, 1.f);
}

}  // namespace
}  // namespace engine
