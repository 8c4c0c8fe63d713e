/*
 * Finds a descendant by exact name and hands out the direct children as a list.
 */
#include "src/framework/HierarchyExtensions.h"

#include "engine/core/GameObject.h"

namespace Extensions {

engine::Transform* RecursiveFindChild(const engine::Transform& parent, std::string_view childName) {
    for (engine::Transform* child : parent.Children()) {
        if (child->GetGameObject().Name() == childName) {
            return child;
        }
        // A match deep under an earlier child wins over a later sibling; nullptr here means only
        // that this subtree has none.
        if (engine::Transform* found = RecursiveFindChild(*child, childName)) {
            return found;
        }
    }
    return nullptr;
}

std::vector<engine::Transform*> GetChildes(const engine::Transform& parent) {
    return parent.Children();
}

}  // namespace Extensions
