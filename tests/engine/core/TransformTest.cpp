/*
 * Checks the transform tree: world and local placement, re-parenting, sibling order, and how
 * activity passes down from parent to child. Transforms are made through GameObject::Create and
 * compared by reference or address, while computed vectors go through ExpectNear. Bad requests
 * come out in different ways: a cycle is logged and ignored, a sibling index too large is clamped,
 * and a bad child index or layer throws.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "tests/support/LogCapture.h"

namespace engine {
namespace {

// Compares with a tolerance, as rotations by sine and cosine leave small rounding errors.
void ExpectNear(glm::vec3 actual, glm::vec3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

class Transforms : public ::testing::Test {
protected:
    World world;
    Transform& Make(const char* name, Transform* parent = nullptr) {
        return GameObject::Create(name, parent).GetTransform();
    }
};

TEST_F(Transforms, ChildFollowsParentPlacement) {
    Transform& parent = Make("P");
    parent.SetPosition({1, 2, 3});
    parent.SetEulerAngles({0, 90, 0});
    parent.SetLocalScale({2, 2, 2});
    Transform& child = Make("C", &parent);
    child.SetLocalPosition({0, 0, 1});
    ExpectNear(child.Position(), {3, 2, 3});  // +z turned to +x, scaled by 2
    ExpectNear(child.EulerAngles(), {0, 90, 0});
    ExpectNear(child.InverseTransformPoint(child.Position()), {0, 0, 0});
    // The way back: the offset from the parent is (0, 0, 2), the 90-degree turn undone makes it
    // (-2, 0, 0), and halving for the scale gives (-1, 0, 0).
    child.SetPosition({1, 2, 5});
    ExpectNear(child.LocalPosition(), {-1, 0, 0});
}

TEST_F(Transforms, ReparentingKeepsWorldPlacementOnlyWhenAsked) {
    Transform& a = Make("A");
    a.SetPosition({5, 0, 0});
    Transform& child = Make("C");
    child.SetPosition({1, 0, 0});
    // Keeping the world position 1 under a parent at 5 makes the local one -4. The detach below
    // keeps that local value instead, so it becomes the world position.
    child.SetParent(&a, true);
    ExpectNear(child.Position(), {1, 0, 0});
    ExpectNear(child.LocalPosition(), {-4, 0, 0});
    child.SetParent(nullptr, false);
    ExpectNear(child.Position(), {-4, 0, 0});
}

TEST_F(Transforms, SiblingOrderCanBeReadAndChanged) {
    Transform& parent = Make("P");
    Transform& a = Make("A", &parent);
    Transform& b = Make("B", &parent);
    Transform& c = Make("C", &parent);
    EXPECT_EQ(c.GetSiblingIndex(), 2);
    a.SetAsLastSibling();
    EXPECT_EQ(&parent.GetChild(0), &b);
    EXPECT_EQ(&parent.GetChild(2), &a);
    // The order is B, C, A by now, so C really moves from index 1 to 2.
    c.SetSiblingIndex(99);  // clamped
    EXPECT_EQ(c.GetSiblingIndex(), 2);
    EXPECT_EQ(parent.Find("B"), &b);
    EXPECT_THROW(parent.GetChild(3), std::out_of_range);
}

TEST_F(Transforms, ParentingUnderItsOwnChildIsRefused) {
    testing::LogCapture log;
    Transform& parent = Make("P");
    Transform& child = Make("C", &parent);
    // Would make a cycle, so the call leaves the tree as it was.
    parent.SetParent(&child);
    EXPECT_EQ(parent.Parent(), nullptr);
    EXPECT_EQ(log.Count(LogType::Error), 1);
}

TEST_F(Transforms, LayersOutsideTheRangeAreRefused) {
    GameObject& object = GameObject::Create("O");
    object.SetLayer(31);
    EXPECT_EQ(object.Layer(), 31);
    EXPECT_THROW(object.SetLayer(32), std::invalid_argument);
    EXPECT_THROW(object.SetLayer(-1), std::invalid_argument);
}

TEST_F(Transforms, InactiveParentMakesChildrenInactiveInHierarchy) {
    Transform& parent = Make("P");
    Transform& child = Make("C", &parent);
    parent.GetGameObject().SetActive(false);
    EXPECT_TRUE(child.GetGameObject().ActiveSelf());
    EXPECT_FALSE(child.GetGameObject().ActiveInHierarchy());
    // The child's own flag was never cleared, so leaving the inactive parent is enough to make it
    // active again.
    child.SetParent(nullptr);
    EXPECT_TRUE(child.GetGameObject().ActiveInHierarchy());
}

}  // namespace
}  // namespace engine
