/*
 * Casts rays at spheres and capsules and compares the hit with values worked out from the exact
 * shape rather than from a mesh-like approximation. A table supplies shape, scale, axis and ray,
 * and one loop builds a fresh World for each row, casts the ray and checks collider, distance,
 * point and normal. A separate test covers the refusal of an invalid capsule axis.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"

namespace engine {
namespace {

// Compares each component on its own, so a failure shows which axis is off.
void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

struct Case {
    const char* what;
    bool capsule;
    Vector3 scale;
    // Capsule axis by index, 0 for x and 1 for y; spheres ignore it.
    int direction;
    Ray ray;
    bool hits;
    // Distance and normal are read only for rows that hit, so misses leave the defaults.
    float distance = 0.f;
    Vector3 normal{0.f};
};

// A sphere of radius 0.5, or a capsule of radius 0.5 and height 3, centred at (0, 0, 5).
TEST(RoundColliders, RaysMeetTheExactSurface) {
    // Scale (1, 4, 1) gives the sphere radius 0.5 * 4 = 2, so its front is at z = 3. Capsule
    // height includes both caps: half of 3 puts the top at 1.5, and a ray from y = 5 travels 3.5.
    // With y scaled by 2 the top is at 3 and the distance 2. A ray at height 1.6 passes over the
    // unscaled top. Rays that start inside a shape count as misses.
    const std::vector<Case> cases = {
        {"sphere head on", false, {1, 1, 1}, 1, Ray({0, 0, 0}, {0, 0, 1}), true, 4.5f, {0, 0, -1}},
        {"sphere scaled by its largest axis",
         false,
         {1, 4, 1},
         1,
         Ray({0, 0, 0}, {0, 0, 1}),
         true,
         3.f,
         {0, 0, -1}},
        {"sphere grazed beside", false, {1, 1, 1}, 1, Ray({0.6f, 0, 0}, {0, 0, 1}), false},
        {"sphere from inside", false, {1, 1, 1}, 1, Ray({0, 0, 5}, {0, 0, 1}), false},
        {"capsule side", true, {1, 1, 1}, 1, Ray({-3, 1, 5}, {1, 0, 0}), true, 2.5f, {-1, 0, 0}},
        {"capsule end cap from above",
         true,
         {1, 1, 1},
         1,
         Ray({0, 5, 5}, {0, -1, 0}),
         true,
         3.5f,
         {0, 1, 0}},
        {"capsule along its axis x",
         true,
         {1, 1, 1},
         0,
         Ray({-5, 0, 5}, {1, 0, 0}),
         true,
         3.5f,
         {-1, 0, 0}},
        {"capsule height scaled along its axis",
         true,
         {1, 2, 1},
         1,
         Ray({0, 5, 5}, {0, -1, 0}),
         true,
         2.f,
         {0, 1, 0}},
        {"capsule from inside", true, {1, 1, 1}, 1, Ray({0, 1, 5}, {1, 0, 0}), false},
        {"capsule passes over the end", true, {1, 1, 1}, 1, Ray({-3, 1.6f, 5}, {1, 0, 0}), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Declared inside the loop, so the previous row's shape is gone before the next ray is
        // cast.
        World world;
        GameObject& object = GameObject::Create("Round");
        object.GetTransform().SetPosition({0, 0, 5});
        object.GetTransform().SetLocalScale(c.scale);
        Collider* collider = nullptr;
        if (c.capsule) {
            auto& capsule = object.AddComponent<CapsuleCollider>();
            // The radius is left at its default of 0.5, on which the table's distances depend.
            capsule.SetHeight(3.f);
            capsule.SetDirection(c.direction);
            collider = &capsule;
        } else {
            collider = &object.AddComponent<SphereCollider>();
        }
        RaycastHit hit;
        // A mismatch here ends the whole test, so later rows do not run; this also keeps the
        // checks below from reading a hit that was never filled.
        ASSERT_EQ(Physics::Raycast(c.ray, hit), c.hits);
        if (c.hits) {
            EXPECT_EQ(hit.collider, collider);
            EXPECT_NEAR(hit.distance, c.distance, 1e-4f);
            // The expected point is derived from the ray and the distance, so the table need not
            // repeat it and the two cannot disagree.
            ExpectNear(hit.point, c.ray.GetPoint(c.distance));
            ExpectNear(hit.normal, c.normal);
        }
    }
}

TEST(RoundColliders, AWrongCapsuleAxisIsRefused) {
    World world;
    auto& capsule = GameObject::Create("Capsule").AddComponent<CapsuleCollider>();
    // The axis must be checked before it is stored: after the exception the capsule still has its
    // default direction, 1.
    EXPECT_THROW(capsule.SetDirection(3), std::invalid_argument);
    EXPECT_EQ(capsule.Direction(), 1);
}

}  // namespace
}  // namespace engine
