/*
 * Checks mesh colliders as static ground: rays hit them from both sides, bodies rest on them, and
 * they are left out while their object has a Rigidbody. The fixture lays a flat square at y = 1,
 * and every expected distance and height follows from that plane. Raycasts see a collider without
 * a physics step, while resting and the release of a destroyed body need the world to be stepped.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Mesh.h"
#include "tests/support/LogCapture.h"

namespace engine {
namespace {

// A square of two triangles, 20 units wide, in the x-z plane.
std::shared_ptr<Mesh> Square() {
    auto mesh = std::make_shared<Mesh>("Ground");
    mesh->SetVertices({{-10, 0, -10}, {10, 0, -10}, {10, 0, 10}, {-10, 0, 10}});
    // The triangles share the diagonal from corner 0 to corner 2 and are wound the same way, so
    // both face up.
    mesh->SetTriangles({0, 2, 1, 0, 3, 2});
    return mesh;
}

class MeshGround : public ::testing::Test {
protected:
    World world;
    MeshCollider* ground = nullptr;

    void SetUp() override {
        GameObject& object = GameObject::Create("Ground");
        object.GetTransform().SetPosition({0, 1, 0});
        ground = &object.AddComponent<MeshCollider>();
        ground->SetSharedMesh(Square());
    }
};

TEST_F(MeshGround, RaysHitItFromEitherSideFacingTheRay) {
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Ray({2, 5, 3}, {0, -1, 0}), hit));
    EXPECT_EQ(hit.collider, ground);
    // From y = 5 down to the plane at y = 1; the limit of 3.9 further down falls just short of
    // that.
    EXPECT_NEAR(hit.distance, 4.f, 1e-5f);
    EXPECT_EQ(hit.normal, Vector3(0, 1, 0));
    ASSERT_TRUE(Physics::Raycast(Ray({2, -5, 3}, {0, 1, 0}), hit));
    EXPECT_EQ(hit.normal, Vector3(0, -1, 0));
    EXPECT_FALSE(Physics::Raycast(Ray({12, 5, 3}, {0, -1, 0})));  // beside it
    EXPECT_FALSE(Physics::Raycast(Ray({2, 5, 3}, {0, -1, 0}), 3.9f));
}

TEST_F(MeshGround, ABodyComesToRestOnIt) {
    GameObject& ball = GameObject::Create("Ball");
    ball.GetTransform().SetPosition({1, 4, 1});
    ball.AddComponent<SphereCollider>();
    Rigidbody& body = ball.AddComponent<Rigidbody>();
    // Four seconds at a fixed step of 0.02, while the fall of 2.5 units takes about 0.7, so there
    // is time to settle.
    for (int step = 0; step < 200; ++step) {
        world.Step(Time::FixedDeltaTime());
    }
    // The plane at 1 plus the sphere's radius of 0.5.
    EXPECT_NEAR(ball.GetTransform().Position().y, 1.5f, 0.02f);
    EXPECT_LT(glm::length(body.Velocity()), 0.05f);
}

TEST_F(MeshGround, OnABodyItIsLeftOutWithAnError) {
    testing::LogCapture log;
    GameObject& object = GameObject::Create("Moving");
    Rigidbody& body = object.AddComponent<Rigidbody>();
    body.SetUseGravity(false);
    MeshCollider& mesh = object.AddComponent<MeshCollider>();
    mesh.SetSharedMesh(Square());
    EXPECT_TRUE(log.Contains(LogType::Error, "mesh colliders are for static ground ('Moving')"));
    RaycastHit hit;
    // The left-out mesh lies at y = 0, so a ray coming up from y = -5 would meet it before the
    // ground at y = 1.
    ASSERT_TRUE(Physics::Raycast(Ray({2, -5, 3}, {0, 1, 0}), hit));  // past the left-out one
    EXPECT_EQ(hit.collider, ground);
    // Without the body it is static ground like any other.
    Object::Destroy(&body);
    // The body is released during the step; after it the mesh at y = 0 is the nearer hit.
    world.Step(Time::FixedDeltaTime());
    ASSERT_TRUE(Physics::Raycast(Ray({2, -5, 3}, {0, 1, 0}), hit));
    EXPECT_EQ(hit.collider, &mesh);
}

}  // namespace
}  // namespace engine
