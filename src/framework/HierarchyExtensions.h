#pragma once
// Searches and walks of a transform's descendants, depth first in child order: each node
// before its children, and its whole subtree before its next sibling. The parent itself is
// never visited.

#include <string_view>
#include <vector>

#include "engine/core/Transform.h"

namespace Extensions {

// The first descendant whose object is named `childName`, or nullptr.
engine::Transform* RecursiveFindChild(const engine::Transform& parent, std::string_view childName);

// Calls iterator(engine::Transform&) with every descendant.
template <class F>
void RecursiveIterateChildes(const engine::Transform& parent, F&& iterator) {
    for (int i = 0; i < parent.ChildCount(); ++i) {
        engine::Transform& child = parent.GetChild(i);
        iterator(child);
        RecursiveIterateChildes(child, iterator);
    }
}

// Calls iterator(engine::Transform& child, int index) for each direct child.
template <class F>
void IterateChildes(const engine::Transform& parent, F&& iterator) {
    for (int i = 0; i < parent.ChildCount(); ++i) {
        iterator(parent.GetChild(i), i);
    }
}

// The direct children, in order.
std::vector<engine::Transform*> GetChildes(const engine::Transform& parent);

}  // namespace Extensions
