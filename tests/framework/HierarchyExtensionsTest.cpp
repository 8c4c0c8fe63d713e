/*
 * Checks the search and the walks over a tree of transforms: finding a descendant by name,
 * visiting all descendants, and going through the direct children with their index. One small tree
 * serves both tests. Two of its nodes share a name at different depths, so the node that is found
 * reveals the order of the search.
 */
#include "src/framework/HierarchyExtensions.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/World.h"

namespace {

using namespace Extensions;
using engine::GameObject;
using engine::Transform;
using ::testing::ElementsAre;

// Root
//   A
//     Target (grandchild)
//     A2
//   Target (later sibling)
//   B
class HierarchyExtensions : public ::testing::Test {
protected:
    Transform& Add(const char* name, Transform* parent) {
        return GameObject::Create(name, parent).GetTransform();
    }
    static std::vector<std::string> Names(const std::vector<Transform*>& transforms) {
        std::vector<std::string> names;
        for (Transform* t : transforms) {
            names.push_back(t->GetGameObject().Name());
        }
        return names;
    }

    // Members are built in the order of declaration: the world comes first, then each parent
    // before its children. The order among siblings is also the child order the tests expect.
    engine::World world;
    Transform& root = Add("Root", nullptr);
    Transform& a = Add("A", &root);
    Transform& grandchild = Add("Target", &a);
    Transform& a2 = Add("A2", &a);
    Transform& sibling = Add("Target", &root);
    Transform& b = Add("B", &root);
};

TEST_F(HierarchyExtensions, RecursiveFindChildSearchesASubtreeBeforeTheNextSibling) {
    // A search level by level would meet the sibling of that name first.
    EXPECT_EQ(RecursiveFindChild(root, "Target"), &grandchild);
    EXPECT_EQ(RecursiveFindChild(root, "B"), &b);
    EXPECT_EQ(RecursiveFindChild(root, "Root"), nullptr);  // the parent is not tested
    EXPECT_EQ(RecursiveFindChild(root, "Missing"), nullptr);
}

TEST_F(HierarchyExtensions, WalksVisitDescendantsInDepthFirstChildOrder) {
    std::vector<Transform*> visited;
    RecursiveIterateChildes(root, [&](Transform& t) { visited.push_back(&t); });
    // Compared by address, since the name Target occurs twice.
    EXPECT_THAT(visited, ElementsAre(&a, &grandchild, &a2, &sibling, &b));

    std::vector<int> indices;
    IterateChildes(root, [&](Transform&, int index) { indices.push_back(index); });
    // Only the three direct children are counted; those below A get no index.
    EXPECT_THAT(indices, ElementsAre(0, 1, 2));
    EXPECT_THAT(Names(GetChildes(root)), ElementsAre("A", "Target", "B"));
}

}  // namespace
