/*
 * Casts rays at box colliders and checks what they report: distance, point, normal and which
 * collider wins. The two table tests build a world for each case, while the fixture tests share
 * one world and place their boxes through one helper. No test here steps the world, so every cast
 * has to find the colliders as they stand at that moment, after any move, disabling or destruction
 * just before it. Misses are covered too, by direction, by distance and by rays that cannot be
 * cast.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/math/Quat.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"

namespace engine {
namespace {

void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

class Raycast : public ::testing::Test {
protected:
    World world;

    // The collider takes part from AddComponent on, so the order of the calls to this helper is
    // also the order of enabling, on which the tie test rests.
    BoxCollider& Box(const char* name, Vector3 position, Vector3 size = {1, 1, 1}) {
        GameObject& object = GameObject::Create(name);
        object.GetTransform().SetPosition(position);
        BoxCollider& box = object.AddComponent<BoxCollider>();
        box.SetSize(size);
        return box;
    }
};

// The collider's size is left at its default of 1, so an unscaled box at z = 5 has its front face
// at 5 - 0.5 = 4.5, and a z scale of 4 brings it to 5 - 2 = 3. Turned 45 degrees, the front edge
// is at 5 - 0.7071 = 4.2929 and the face recedes one for one beside it, so a ray at x = 0.2 hits
// at 4.4929.
TEST(RaycastBox, FollowsItsTransformAndCentre) {
    struct Case {
        Vector3 position;
        Vector3 euler;
        Vector3 scale;
        // Given in the box's local space: (0, 0, 2) turned 90 degrees about y lies 2 along world
        // x, so a ray from the object's position meets the near face at 2 - 0.5 = 1.5.
        Vector3 center;
        Ray ray;
        // When false, the distance, point and normal of the case are not compared.
        bool hits;
        float distance;
        Vector3 point;
        Vector3 normal;
        const char* what;
    };
    // clang-format off
    const std::vector<Case> cases = {
        // position euler       scale      centre     ray                            hits   distance     point                   normal
        {{0, 0, 5}, {},         {1, 1, 1}, {},        Ray({0, 0, 0}, {0, 0, 1}),     true,  4.5f,        {0, 0, 4.5f},           {0, 0, -1},                     "straight on"},
        {{0, 0, 5}, {},         {1, 1, 4}, {},        Ray({0, 0, 0}, {0, 0, 1}),     true,  3.f,         {0, 0, 3},              {0, 0, -1},                     "scaled deeper"},
        {{0, 0, 5}, {0, 90, 0}, {1, 1, 1}, {0, 0, 2}, Ray({0, 0, 5}, {1, 0, 0}),     true,  1.5f,        {1.5f, 0, 5},           {-1, 0, 0},                     "centre offset in local space"},
        {{3, 0, 0}, {},         {2, 2, 2}, {},        Ray({3, 10, 0}, {0, -1, 0}),   true,  9.f,         {3, 1, 0},              {0, 1, 0},                      "from the side"},
        {{0, 0, 5}, {0, 45, 0}, {1, 1, 1}, {},        Ray({0.2f, 0, 0}, {0, 0, 1}),  true,  4.49289322f, {0.2f, 0, 4.49289322f}, {0.70710678f, 0, -0.70710678f}, "turned 45 degrees: the face right of the front edge"},
        {{0, 0, 5}, {},         {1, 1, 1}, {},        Ray({0.6f, 0, 0}, {0, 0, 1}),  false, 0.f,         {},                     {},                             "passes beside"},
        {{0, 0, 5}, {},         {1, 1, 1}, {},        Ray({0, 0, 0}, {0, 0, -1}),    false, 0.f,         {},                     {},                             "points away"},
        {{0, 0, 0}, {},         {1, 1, 1}, {},        Ray({0, 0, 0}, {0, 0, 1}),     false, 0.f,         {},                     {},                             "starts inside"},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        World world;
        GameObject& object = GameObject::Create("Box");
        object.GetTransform().SetPosition(c.position);
        object.GetTransform().SetEulerAngles(c.euler);
        object.GetTransform().SetLocalScale(c.scale);
        BoxCollider& box = object.AddComponent<BoxCollider>();
        box.SetCenter(c.center);
        RaycastHit hit;
        ASSERT_EQ(Physics::Raycast(c.ray, hit), c.hits);
        if (c.hits) {
            EXPECT_EQ(hit.collider, &box);
            EXPECT_NEAR(hit.distance, c.distance, 1e-4f);
            ExpectNear(hit.point, c.point);
            ExpectNear(hit.normal, c.normal);
        }
    }
}

// Six boxes stand along one ray, and the three nearest, at z = 1, 2 and 3, are those that must be
// skipped. A collider wrongly let in would therefore win the cast and fail the test.
TEST_F(Raycast, NearestAmongTheCollidersThatTakePart) {
    BoxCollider& far = Box("Far", {0, 0, 10});
    BoxCollider& near = Box("Near", {0, 0, 5});
    BoxCollider& disabled = Box("Disabled", {0, 0, 2});
    disabled.SetEnabled(false);
    Box("Inactive", {0, 0, 3}).GetGameObject().SetActive(false);
    BoxCollider& otherLayer = Box("OtherLayer", {0, 0, 4});
    otherLayer.GetGameObject().SetLayer(8);
    Box("IgnoreRaycast", {0, 0, 1}).GetGameObject().SetLayer(LayerMask::IgnoreRaycast);

    Ray ray({0, 0, 0}, {0, 0, 1});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(ray, hit));
    EXPECT_EQ(hit.collider, &otherLayer);  // layer 8 is in the default mask
    // Without bit 8 the box at z = 4 drops out, and the one at 5 is the nearest left.
    ASSERT_TRUE(
        Physics::Raycast(ray, hit, Physics::Infinity, LayerMask::DefaultRaycastLayers & ~(1 << 8)));
    EXPECT_EQ(hit.collider, &near);
    Object::Destroy(&near.GetGameObject());  // gone at once, freed at the end of the frame
    // The mask of layer 0 alone keeps the box on layer 8 out as well, so only the far one remains.
    ASSERT_TRUE(Physics::Raycast(ray, hit, Physics::Infinity, 1 << 0));
    EXPECT_EQ(hit.collider, &far);
    disabled.SetEnabled(true);
    ASSERT_TRUE(Physics::Raycast(ray, hit, Physics::Infinity, 1 << 0));
    EXPECT_EQ(hit.collider, &disabled);
}

// Both boxes fill the same space, so the distances are equal at 4.5 and only the order of enabling
// can decide.
TEST_F(Raycast, ATieGoesToTheColliderEnabledFirst) {
    BoxCollider& first = Box("First", {0, 0, 5});
    BoxCollider& second = Box("Second", {0, 0, 5});
    Ray ray({0, 0, 0}, {0, 0, 1});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(ray, hit));
    EXPECT_EQ(hit.collider, &first);
    first.SetEnabled(false);
    first.SetEnabled(true);  // enabled again: now after the second
    ASSERT_TRUE(Physics::Raycast(ray, hit));
    EXPECT_EQ(hit.collider, &second);
}

// A ray cast takes up what changed since the one before it, with no physics step between:
// the box starts at (0, 0, 5) under a parent at the origin, and the change puts it on the
// ray down from (0, 10, 0) to (0, 0, 0), or leaves it off that ray.
TEST(RaycastStatic, SeesTheColliderWhereItIsNow) {
    struct Case {
        const char* what;
        // Receives the box, its parent at the origin and a second possible parent at (0, 0, -5).
        void (*change)(Transform& box, Transform& parent, Transform& other);
        bool onNewRay;
    };
    // The box starts with local z = 5 under a parent at the origin. Under the other parent, a kept
    // local place puts it at -5 + 5 = 0, on the new ray, while a kept world place leaves it at 5
    // with a local z of 10.
    const std::vector<Case> cases = {
        {"moved itself",
         [](Transform& box, Transform&, Transform&) {
             box.SetPosition({0, 0, 0});
         },
         true},
        {"moved in local space",
         [](Transform& box, Transform&, Transform&) {
             box.SetLocalPosition({0, 0, 0});
         },
         true},
        {"its parent moved",
         [](Transform&, Transform& parent, Transform&) {
             parent.SetPosition({0, 0, -5});
         },
         true},
        {"its parent turned it under the ray",
         [](Transform&, Transform& parent, Transform&) {
             // The turn swings the box from the z axis onto the y axis, 5 from the origin, where
             // the ray down x = z = 0 passes through it.
             parent.SetEulerAngles({90, 0, 0});
         },
         true},
        {"scaled long enough to reach under the ray",
         [](Transform& box, Transform&, Transform&) {
             // Half of 11 is 5.5, so the box now spans z from -0.5 to 10.5 and lies under both
             // rays.
             box.SetLocalScale({1, 1, 11});
         },
         true},
        {"its parent scaled it down, off both rays",
         [](Transform&, Transform& parent, Transform&) {
             // The centre moves to z = 5 * 0.05 = 0.25 and the half depth shrinks to 0.025, so the
             // box spans 0.225 to 0.275 and misses both z = 0 and z = 5.
             parent.SetLocalScale({0.05f, 1, 0.05f});
         },
         false},
        {"reparented, keeping its local place",
         [](Transform& box, Transform&, Transform& other) { box.SetParent(&other, false); }, true},
        {"reparented, keeping its world place",
         [](Transform& box, Transform&, Transform& other) { box.SetParent(&other, true); }, false},
        {"its new parent moved after the reparenting",
         [](Transform& box, Transform&, Transform& other) {
             box.SetParent(&other, true);
             // The box kept its world place, so its local z is 10 here, and -10 + 10 = 0 brings it
             // under the new ray.
             other.SetPosition({0, 0, -10});
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        World world;
        Transform& parent = GameObject::Create("Parent").GetTransform();
        Transform& other = GameObject::Create("Other").GetTransform();
        other.SetPosition({0, 0, -5});
        GameObject& object = GameObject::Create("Box", &parent);
        object.GetTransform().SetPosition({0, 0, 5});
        BoxCollider& box = object.AddComponent<BoxCollider>();
        const Ray oldRay({0, 10, 5}, {0, -1, 0});
        const Ray newRay({0, 10, 0}, {0, -1, 0});
        // These casts have to come before the change: without them no earlier cast would exist
        // whose view of the box could be out of date.
        ASSERT_TRUE(Physics::Raycast(oldRay));
        ASSERT_FALSE(Physics::Raycast(newRay));

        c.change(object.GetTransform(), parent, other);
        RaycastHit hit;
        EXPECT_EQ(Physics::Raycast(newRay, hit), c.onNewRay);
        if (c.onNewRay) {
            EXPECT_EQ(hit.collider, &box);
            EXPECT_NEAR(hit.point.y, box.Bounds().center.y + box.Bounds().extents.y, 1e-4f);
        }
        // In each case the box stays aligned with the world axes, so its bounds are the box
        // itself. The old ray must still hit where they hold (0, 0, 5), as with the stretched box
        // and the one that kept its world place.
        EXPECT_EQ(Physics::Raycast(oldRay), box.Bounds().Contains({0, 0, 5}));
    }
}

// The front face is at 4.5, and a maximum distance of exactly 4.5 still reaches it. A negative or
// NaN distance and a ray without direction hit nothing.
TEST_F(Raycast, MaxDistanceAndDegenerateRays) {
    Box("Box", {0, 0, 5});
    Ray ray({0, 0, 0}, {0, 0, 1});
    EXPECT_FALSE(Physics::Raycast(ray, 4.4f));
    EXPECT_TRUE(Physics::Raycast(ray, 4.5f));
    EXPECT_FALSE(Physics::Raycast(ray, -1.f));
    EXPECT_FALSE(Physics::Raycast(ray, std::nanf("")));
    EXPECT_FALSE(Physics::Raycast(Ray({0, 0, 0}, {0, 0, 0})));
    RaycastHit untouched;
    // A miss leaves the caller's hit as it was, so this preset value has to survive the cast.
    untouched.distance = 42.f;
    EXPECT_FALSE(Physics::Raycast(Ray({5, 0, 0}, {0, 0, 1}), untouched));
    EXPECT_EQ(untouched.distance, 42.f);
}

// Each half side is 1, and a turn of 45 degrees about y makes the x and z extents cos 45 + sin 45
// = 1.4142, while the y extent stays 1.
TEST_F(Raycast, WorldBoundsHoldTheTurnedBox) {
    BoxCollider& box = Box("Box", {1, 2, 3}, {2, 2, 2});
    box.GetTransform().SetEulerAngles({0, 45, 0});
    Bounds bounds = box.Bounds();
    ExpectNear(bounds.center, {1, 2, 3});
    ExpectNear(bounds.extents, {1.41421356f, 1, 1.41421356f});
}

}  // namespace
}  // namespace engine
