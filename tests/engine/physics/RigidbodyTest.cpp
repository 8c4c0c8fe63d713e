/*
 * Runs rigid bodies through the world's fixed steps and compares their transforms, velocities and
 * ray hits with worked-out motion. Poses pass both ways: a step writes a dynamic body's pose to
 * its transform, while a transform moved by code is taken over by the body. The tests set up
 * objects with the fixture's helpers, advance time and then read the result, so most checks depend
 * on the steps run before them. Changes of state are covered as well: disabling, deactivation,
 * destruction, scaling, and forces on bodies that cannot take them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "tests/support/LogCapture.h"

namespace engine {
namespace {

class Bodies : public ::testing::Test {
protected:
    World world;

    // A static box, since it has no Rigidbody. Its top face is at -0.5 + 0.5 = 0, so a ball of
    // radius 0.5 rests with its centre at y = 0.5.
    BoxCollider& Ground() {
        GameObject& ground = GameObject::Create("Ground");
        ground.GetTransform().SetPosition({0, -0.5f, 0});
        BoxCollider& box = ground.AddComponent<BoxCollider>();
        box.SetSize({20, 1, 20});
        return box;
    }
    Rigidbody& Ball(Vector3 position, float radius = 0.5f) {
        GameObject& ball = GameObject::Create("Ball");
        ball.GetTransform().SetPosition(position);
        ball.AddComponent<SphereCollider>().SetRadius(radius);
        return ball.AddComponent<Rigidbody>();
    }
    // Each call of Step gets exactly one fixed step of time. The float sum can round to just under
    // the limit and let one more step run, so the number of steps is not exact.
    void Run(float seconds) {
        for (float t = 0.f; t < seconds; t += Time::FixedDeltaTime()) {
            world.Step(Time::FixedDeltaTime());
        }
    }
};

TEST_F(Bodies, ABodyFallsUnderGravityAndComesToRestOnABox) {
    Ground();
    Rigidbody& ball = Ball({0, 5, 0});
    Run(0.5f);
    const float y = ball.GetTransform().Position().y;
    // The formula gives 5 - 1.226 = 3.774. Motion in steps of 0.02 s strays from it by about 9.81
    // * 0.02 * 0.5 / 2 = 0.05, which the tolerance of 0.1 covers.
    EXPECT_NEAR(y, 5.f - 0.5f * 9.81f * 0.25f, 0.1f);  // free fall, written to the transform
    EXPECT_LT(ball.Velocity().y, -4.f);
    Run(4.f);
    EXPECT_NEAR(ball.GetTransform().Position().y, 0.5f, 0.02f);  // on the ground's top face
    EXPECT_NEAR(glm::length(ball.Velocity()), 0.f, 0.05f);
}

TEST_F(Bodies, SettingsShapeTheMotion) {
    Ground();
    Rigidbody& floating = Ball({-3, 2, 0});
    floating.SetUseGravity(false);
    Rigidbody& onRails = Ball({3, 2, 0});
    // Gravity stays on for this ball, so only the constraint keeps its height, while x is free to
    // go from 3 to 3 + 1 * 1 = 4.
    onRails.SetConstraints(RigidbodyConstraints::FreezePositionY);
    onRails.SetVelocity({1, 0, 0});
    Run(1.f);
    EXPECT_NEAR(floating.GetTransform().Position().y, 2.f, 1e-4f);
    EXPECT_NEAR(onRails.GetTransform().Position().y, 2.f, 1e-4f);
    EXPECT_NEAR(onRails.GetTransform().Position().x, 4.f, 0.02f);
}

TEST_F(Bodies, AKinematicBodyFollowsItsTransformAndPushesDynamicOnes) {
    Ground();
    GameObject& pusher = GameObject::Create("Pusher");
    pusher.GetTransform().SetPosition({-2, 0.5f, 0});
    pusher.AddComponent<BoxCollider>();
    Rigidbody& kinematic = pusher.AddComponent<Rigidbody>();
    kinematic.SetIsKinematic(true);
    Rigidbody& ball = Ball({0, 0.5f, 0});
    for (int frame = 1; frame <= 100; ++frame) {
        // Moves 0.03 in each step of 0.02 s, which is 1.5 a second, and ends at -2 + 100 * 0.03 =
        // 1.
        pusher.GetTransform().SetPosition({-2.f + frame * 0.03f, 0.5f, 0});
        world.Step(Time::FixedDeltaTime());
    }
    EXPECT_NEAR(kinematic.Position().x, 1.f, 1e-4f);  // where its transform is, not fallen
    EXPECT_NEAR(kinematic.Position().y, 0.5f, 1e-4f);
    // The pusher's front face ends at 1 + 0.5 = 1.5, so a ball of radius 0.5 ahead of it has its
    // centre near 2 or beyond.
    EXPECT_GT(ball.GetTransform().Position().x, 1.4f);  // pushed ahead of it
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Ray({1, 5, 0}, {0, -1, 0}), hit));
    EXPECT_EQ(hit.rigidbody, &kinematic);
}

TEST_F(Bodies, CodeThatMovesADynamicBodyTeleportsIt) {
    Rigidbody& ball = Ball({0, 10, 0});
    Run(0.2f);
    ball.GetTransform().SetPosition({5, 20, 0});
    world.Step(Time::FixedDeltaTime());
    EXPECT_NEAR(ball.GetTransform().Position().x, 5.f, 1e-4f);
    // The step after the move still falls, but only by about 2.2 * 0.02 = 0.04. The velocity from
    // the 0.2 s before, about -1.96, is kept.
    EXPECT_GT(ball.GetTransform().Position().y, 19.9f);
    EXPECT_LT(ball.Velocity().y, -1.9f);  // the fall goes on from there
}

// Bodies nested in a kinematic body, directly and through a plain transform, under a turned
// and scaled root: each transform shows where its body is after every step, also when code
// or a kinematic move places a parent between steps.
TEST_F(Bodies, NestedBodiesShowTheirBodysPoseAfterEveryStep) {
    GameObject& root = GameObject::Create("Root");
    root.GetTransform().SetPosition({1, 2, 3});
    root.GetTransform().SetEulerAngles({0, 0, 30});
    root.GetTransform().SetLocalScale({2, 2, 2});
    // Gravity is off, so the bodies move only by the velocities and placements given below.
    const auto ball = [](const char* name, Transform& parent, Vector3 local) -> Rigidbody& {
        GameObject& object = GameObject::Create(name, &parent);
        object.GetTransform().SetLocalPosition(local);
        object.AddComponent<SphereCollider>().SetRadius(0.1f);
        Rigidbody& body = object.AddComponent<Rigidbody>();
        body.SetUseGravity(false);
        return body;
    };
    Rigidbody& outer = ball("Outer", root.GetTransform(), {0, 0, 0});
    outer.SetIsKinematic(true);
    Rigidbody& inner = ball("Inner", outer.GetTransform(), {2, 0, 0});
    GameObject& plain = GameObject::Create("Plain", &outer.GetTransform());
    plain.GetTransform().SetLocalPosition({0, 2, 0});
    plain.GetTransform().SetLocalEulerAngles({45, 0, 0});
    Rigidbody& deep = ball("Deep", plain.GetTransform(), {0, 0, 2});
    // Spin about all three axes makes each body's rotation differ from its parent's, so a mistake
    // in converting world poses to local ones would show.
    for (Rigidbody* body : {&inner, &deep}) {
        body->SetAngularVelocity({1, 2, 3});
        body->SetVelocity({0.5f, 0, 0});
    }
    const auto expectShown = [&](int step) {
        for (Rigidbody* body : {&outer, &inner, &deep}) {
            const Transform& transform = body->GetTransform();
            SCOPED_TRACE(transform.GetGameObject().Name() + " at step " + std::to_string(step));
            EXPECT_LT(glm::length(transform.Position() - body->Position()), 1e-4f);
            // A quaternion and its negative are the same rotation, so the absolute value of the
            // dot product is compared with 1.
            EXPECT_GT(std::abs(glm::dot(transform.Rotation(), body->Rotation())), 1.f - 1e-5f);
        }
    };
    for (int step = 0; step < 20; ++step) {
        if (step == 4) {
            outer.MovePosition({0, 1, 0});  // written by the step
        }
        if (step == 8) {
            outer.GetTransform().SetPosition({-3, 0, 0});  // followed, not written
        }
        if (step == 14) {
            // This object has no body of its own, but turning it carries the transform of the body
            // below it along. Transform and body must agree again after the next step.
            plain.GetTransform().SetLocalEulerAngles({0, 90, 0});  // between two bodies
        }
        world.Step(Time::FixedDeltaTime());
        expectShown(step);
    }
}

TEST_F(Bodies, ARayHitsTheBodyWhereItIsNowAndReportsIt) {
    BoxCollider& ground = Ground();
    Rigidbody& ball = Ball({0, 5, 0});
    Run(0.4f);
    // The ball is still falling here, at about y = 4.2, so a hit at its starting height would give
    // a wrong distance.
    const float top = ball.GetTransform().Position().y + 0.5f;
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Ray({0, 10, 0}, {0, -1, 0}), hit));
    EXPECT_EQ(hit.rigidbody, &ball);
    EXPECT_EQ(hit.transform, &ball.GetTransform());
    EXPECT_EQ(hit.collider, ball.GetComponent<SphereCollider>());
    EXPECT_NEAR(hit.distance, 10.f - top, 1e-4f);
    ASSERT_TRUE(Physics::Raycast(Ray({3, 10, 0}, {0, -1, 0}), hit));
    EXPECT_EQ(hit.collider, &ground);
    // A collider without a Rigidbody reports none, and the hit's transform is then the collider's
    // own.
    EXPECT_EQ(hit.rigidbody, nullptr);
    EXPECT_EQ(hit.transform, &ground.GetTransform());
    // Layers of a body's colliders count as for static ones.
    ball.GetGameObject().SetLayer(LayerMask::IgnoreRaycast);
    ASSERT_TRUE(Physics::Raycast(Ray({0, 10, 0}, {0, -1, 0}), hit));
    EXPECT_EQ(hit.collider, &ground);
}

TEST_F(Bodies, InterpolationShowsThePoseBetweenTheLastTwoSteps) {
    Rigidbody& smooth = Ball({0, 0, 0});
    Rigidbody& stepped = Ball({0, 0, 3});
    smooth.SetInterpolation(RigidbodyInterpolation::Interpolate);
    for (Rigidbody* body : {&smooth, &stepped}) {
        body->SetUseGravity(false);
        body->SetVelocity({1, 0, 0});
    }
    // Fixed steps of 0.02 s fall in frames 1, 3 and 5. The plain body shows each result at once,
    // while the interpolated one moves from the previous pose to the latest. In frame 2, half a
    // step after the first, it shows the middle of 0 and 0.02, which is 0.01, and so trails by one
    // fixed step.
    const float expectedSmooth[] = {0.f, 0.f, 0.01f, 0.02f, 0.03f, 0.04f};
    const float expectedStepped[] = {0.f, 0.02f, 0.02f, 0.04f, 0.04f, 0.06f};
    for (int frame = 0; frame < 6; ++frame) {
        world.Step(0.01f);  // half a fixed step
        EXPECT_NEAR(smooth.GetTransform().Position().x, expectedSmooth[frame], 1e-5f) << frame;
        EXPECT_NEAR(stepped.GetTransform().Position().x, expectedStepped[frame], 1e-5f) << frame;
    }
}

// Destroys its object from its FixedUpdate.
class SelfDestroyer : public Component {
protected:
    void FixedUpdate() override { Object::Destroy(&GetGameObject()); }
};

TEST_F(Bodies, BodiesGoWithTheirObjectsAndColliderStaysWhenOnlyTheBodyGoes) {
    Ground();
    Rigidbody& doomed = Ball({0, 3, 0});
    // The object is destroyed from within a fixed update, so its body goes while a step is under
    // way.
    doomed.GetGameObject().AddComponent<SelfDestroyer>();
    Rigidbody& lone = Ball({4, 3, 0});
    Run(0.2f);
    EXPECT_FALSE(Physics::Raycast(Ray({0, 10, 0}, {0, -1, 0}), 6.f));  // gone
    // Without its Rigidbody the collider stays where it is, as a static one.
    GameObject& loneObject = lone.GetGameObject();
    Object::Destroy(&lone);
    world.Step(Time::FixedDeltaTime());
    // Read only after the step that follows the destruction, so that it is the height at which the
    // collider has to stay.
    const float y = loneObject.GetTransform().Position().y;
    Run(0.5f);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Ray({4, 10, 0}, {0, -1, 0}), hit));
    EXPECT_EQ(hit.rigidbody, nullptr);
    // The sphere's top is its radius of 0.5 above the centre. Had it gone on falling, it would be
    // about 2 lower by now.
    EXPECT_NEAR(hit.point.y, y + 0.5f, 1e-4f);
}

TEST_F(Bodies, ADeactivatedBodyStopsAndResumesWithItsVelocity) {
    Rigidbody& ball = Ball({0, 10, 0});
    Run(0.2f);
    const Vector3 velocity = ball.Velocity();
    ball.GetGameObject().SetActive(false);
    const float y = ball.GetTransform().Position().y;
    Run(0.2f);
    // Compared exactly, since nothing may write the transform while the object is inactive.
    EXPECT_EQ(ball.GetTransform().Position().y, y);
    ball.GetGameObject().SetActive(true);
    // Checked before any step has run, so the velocity has to be back from the activation itself
    // and not from new falling.
    EXPECT_NEAR(ball.Velocity().y, velocity.y, 1e-4f);
    Run(0.1f);
    EXPECT_LT(ball.GetTransform().Position().y, y);
}

TEST_F(Bodies, ABodysShapeFollowsItsScaleAndAnObjectHasOneBody) {
    Ground();
    Rigidbody& ball = Ball({0, 3, 0});
    testing::LogCapture log;
    // The second component still exists on the object, but it is left out of the simulation and
    // reports zero velocity.
    Rigidbody& second = ball.GetGameObject().AddComponent<Rigidbody>();
    EXPECT_TRUE(log.Contains(LogType::Error, "the second on 'Ball' is left out"));
    // Scaled after the body was made, so the existing shape has to grow: radius 0.5 * 2 = 1, and
    // the ball rests with its centre at y = 1.
    ball.GetTransform().SetLocalScale(Vector3(2.f));
    Run(3.f);
    EXPECT_NEAR(ball.GetTransform().Position().y, 1.f, 0.02f);  // radius 1 now
    EXPECT_EQ(second.Velocity(), Vector3(0.f));
    RaycastHit hit;
    // At x = 0.9 the ray passes outside the old radius of 0.5 but inside the new one of 1, so only
    // the scaled shape can be hit.
    ASSERT_TRUE(Physics::Raycast(Ray({0.9f, 5, 0}, {0, -1, 0}), hit));
    EXPECT_EQ(hit.rigidbody, &ball);
}

TEST_F(Bodies, ForcesMoveASimulatedDynamicBodyOnly) {
    Rigidbody& ball = Ball({0, 10, 0});
    ball.SetUseGravity(false);
    // Drag would slow the spin below 3 during the run.
    ball.SetAngularDrag(0.f);
    Rigidbody& kinematic = Ball({5, 10, 0});
    kinematic.SetIsKinematic(true);
    testing::LogCapture log;
    ball.AddForce({2, 0, 0}, ForceMode::VelocityChange);
    ball.AddTorque({0, 3, 0}, ForceMode::VelocityChange);
    kinematic.AddForce({2, 0, 0}, ForceMode::VelocityChange);  // takes none, as documented
    Run(0.1f);
    EXPECT_NEAR(ball.Velocity().x, 2.f, 1e-3f);
    EXPECT_NEAR(ball.AngularVelocity().y, 3.f, 1e-3f);
    EXPECT_EQ(kinematic.GetTransform().Position(), Vector3(5, 10, 0));
    // A force on a kinematic body is ignored silently, unlike one on a body out of the simulation,
    // which logs an error.
    EXPECT_TRUE(log.entries.empty());
}

// A body out of the simulation has nothing to push: the call is an error naming the object,
// and nothing is kept for when the body is back.
TEST_F(Bodies, ForcesOnABodyThatIsNotSimulatedAreErrorsThatChangeNothing) {
    // Each way takes the body out of the simulation with false and brings it back with true.
    const std::pair<const char*, std::function<void(Rigidbody&, bool)>> ways[] = {
        {"disabled", [](Rigidbody& body, bool on) { body.SetEnabled(on); }},
        {"inactive", [](Rigidbody& body, bool on) { body.GetGameObject().SetActive(on); }},
    };
    for (const auto& [what, set] : ways) {
        SCOPED_TRACE(what);
        Rigidbody& ball = Ball({0, 10, 0});
        ball.SetUseGravity(false);
        set(ball, false);
        // Opened after the body is switched off, so the first entry is the one from AddForce,
        // whose context is checked below.
        testing::LogCapture log;
        ball.AddForce({0, 0, 5}, ForceMode::Impulse);
        ball.AddTorque({0, 5, 0}, ForceMode::Impulse);
        EXPECT_TRUE(log.Contains(LogType::Error,
                                 "Rigidbody.AddForce on 'Ball': the body is not simulated"));
        EXPECT_TRUE(log.Contains(LogType::Error, "Rigidbody.AddTorque on 'Ball'"));
        EXPECT_EQ(log.entries.front().context, &ball);
        set(ball, true);
        Run(0.1f);
        // With gravity off, an impulse kept from the time outside the simulation would show as a
        // velocity other than zero.
        EXPECT_EQ(ball.Velocity(), Vector3(0.f));
        EXPECT_EQ(ball.AngularVelocity(), Vector3(0.f));
        // The next round puts its ball in the same place, so this one has to go first or the two
        // would overlap.
        Object::Destroy(&ball.GetGameObject());
    }
}

}  // namespace
}  // namespace engine
