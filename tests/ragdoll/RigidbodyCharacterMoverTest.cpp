/*
 * Drives a character over flat ground in fixed steps and checks the path, facing and speed that
 * RigidbodyCharacterMover gives it. Build sets up the ground and the character in the current
 * world, Run advances the time, and Position reads the result. Direction comes from code, keys or
 * a stick function, and the same expectations hold for dynamic and kinematic bodies.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "src/ragdoll/RigidbodyCharacterMover.h"
#include "tests/support/LogCapture.h"

namespace {

using namespace engine;

class Mover : public ::testing::Test {
protected:
    // Held by pointer so that a case can replace it with a fresh world; body and mover are then
    // stale until Build runs again.
    std::unique_ptr<World> world = std::make_unique<World>();
    Rigidbody* body = nullptr;
    RigidbodyCharacterMover* mover = nullptr;

    void Build(bool kinematic) {
        GameObject& ground = GameObject::Create("Ground");
        // The box is 1 high, so its top lies at y = 0.
        ground.GetTransform().SetPosition({0, -0.5f, 0});
        ground.AddComponent<BoxCollider>().SetSize({50, 1, 50});
        GameObject& character = GameObject::Create("Character");
        character.GetTransform().SetPosition({0, 1, 0});
        character.AddComponent<CapsuleCollider>();
        body = &character.AddComponent<Rigidbody>();
        body->SetIsKinematic(kinematic);
        mover = &character.AddComponent<RigidbodyCharacterMover>();
        mover->SetSpeed(2.f);
    }
    void Run(float seconds) {
        // The slack absorbs rounding in the summed steps: a sum ending just below the target would
        // otherwise add one more step.
        for (float t = 0.f; t < seconds - 1e-4f; t += Time::FixedDeltaTime()) {
            world->Step(Time::FixedDeltaTime());
        }
    }
    Vector3 Position() const { return body->GetTransform().Position(); }
};

TEST_F(Mover, MovesAtItsSpeedAndTurnsToFaceTheWayItGoes) {
    // Each case uses one of three inputs: a zero code vector, an empty key list or a null stick
    // leaves that input out.
    struct Case {
        const char* what;
        bool kinematic;
        Vector3 code;
        std::vector<KeyCode> keys;
        Vector2 (*stick)();
        Vector3 expectedDirection;
    };
    const std::vector<Case> cases = {
        {"code, dynamic", false, {1, 0, 0}, {}, nullptr, {1, 0, 0}},
        {"code, kinematic", true, {1, 0, 0}, {}, nullptr, {1, 0, 0}},
        {"keys", false, {}, {KeyCode::W}, nullptr, {0, 0, 1}},
        {"two keys: capped at full speed",
         false,
         {},
         {KeyCode::D, KeyCode::UpArrow},
         nullptr,
         {0.70710678f, 0, 0.70710678f}},
        {"a joystick", true, {}, {}, [] { return Vector2(0, -1); }, {0, 0, -1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Keys are pressed and never released, so a shared world would carry them into the next
        // case.
        world = std::make_unique<World>();
        Build(c.kinematic);
        mover->SetMoveDirection(c.code);
        if (c.stick) {
            mover->SetDirectionSource(c.stick);
        }
        for (KeyCode key : c.keys) {
            world->GetInput().KeyDown(key);
        }
        Run(0.5f);  // settle and turn
        const Vector3 start = Position();
        Run(1.f);
        const Vector3 moved = Position() - start;
        // One second at speed 2 covers 2 units. D and UpArrow add up to (1, 0, 1), which is cut to
        // length 1, so each axis moves about 1.41 and not 2.
        EXPECT_NEAR(moved.x, c.expectedDirection.x * 2.f, 0.05f);
        EXPECT_NEAR(moved.z, c.expectedDirection.z * 2.f, 0.05f);
        EXPECT_NEAR(moved.y, 0.f, 0.01f);  // on the ground, or kinematic without a fall
        // A dot product of 0.999 allows about 2.5 degrees between the facing and the direction.
        EXPECT_GT(glm::dot(body->GetTransform().Forward(), c.expectedDirection), 0.999f);
        EXPECT_TRUE(body->Constraints() & RigidbodyConstraints::FreezeRotation);
    }
}

TEST_F(Mover, TurnsNoFasterThanItsTurnSpeedAndStopsWithoutADirection) {
    Build(false);
    mover->SetTurnSpeed(90.f);
    mover->SetMoveDirection({-1, 0, 0});  // a quarter turn to the left
    Run(0.5f);
    const float yaw = body->GetTransform().EulerAngles().y;
    // 90 degrees a second for half a second is 45, turned left from 0: 360 - 45 = 315.
    EXPECT_NEAR(yaw, 315.f, 1.f);  // half of it
    mover->SetMoveDirection({});
    Run(0.2f);
    EXPECT_NEAR(glm::length(body->Velocity()), 0.f, 0.01f);
}

TEST_F(Mover, WithoutABodyItSaysSoOnce) {
    // In place before the component is added, so an error logged at any point of its life is
    // counted.
    engine::testing::LogCapture log;
    GameObject& lone = GameObject::Create("Lone");
    // Build is not called here, so body is null and Position() cannot be used.
    lone.AddComponent<RigidbodyCharacterMover>().SetMoveDirection({1, 0, 0});
    Run(0.1f);
    EXPECT_EQ(log.Count(LogType::Error), 1);
    EXPECT_TRUE(log.Contains(LogType::Error, "needs a Rigidbody on 'Lone'"));
    EXPECT_EQ(lone.GetTransform().Position(), Vector3(0.f));
}

}  // namespace
