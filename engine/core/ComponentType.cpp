/*
 * Manages one component type's memory and its update list: members_ in InstanceId order, active_
 * as a parallel array of flags, and each member's memberIndex_ pointing back to its place. An
 * insert or removal has to keep all three in step, since SetMemberActive writes through that
 * index.
 */
#include "engine/core/ComponentType.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/log/Debug.h"

namespace engine {

ComponentType::ComponentType(const ComponentTypeInfo& info)
    : info_(info), pool_(info.size, info.alignment) {}

void ComponentType::Destroy(Component& component) {
    info_.destroy(component);
    pool_.Free(&component);
}

void ComponentType::AddMember(Component& component) {
    // Components may join out of creation order, so the place is found by id: 5 joining 3 and 9
    // gets index 1, and Reindex moves 9 to 2.
    const auto at = std::upper_bound(
        members_.begin(), members_.end(), &component,
        [](const Component* a, const Component* b) { return a->InstanceId() < b->InstanceId(); });
    const size_t index = static_cast<size_t>(at - members_.begin());
    members_.insert(at, &component);
    active_.insert(active_.begin() + static_cast<std::ptrdiff_t>(index),
                   component.IsActiveAndEnabled());
    Reindex(index);
}

void ComponentType::Reindex(size_t from) {
    for (size_t i = from; i < members_.size(); ++i) {
        members_[i]->memberIndex_ = static_cast<uint32_t>(i);
    }
}

// Must run before the dying components' memory is freed, as it reads their flags. Survivors close
// up in order: if the second of three goes, the third moves from index 2 to 1.
void ComponentType::RemoveDestroyed() {
    std::erase_if(all_, [](const Component* c) { return c->IsDestroying(); });
    size_t kept = 0;
    for (size_t i = 0; i < members_.size(); ++i) {
        Component* member = members_[i];
        if (member->IsDestroying()) {
            member->memberIndex_ = Component::kNotMember;
            continue;
        }
        if (kept != i) {
            members_[kept] = member;
            active_[kept] = active_[i];
            member->memberIndex_ = static_cast<uint32_t>(kept);
        }
        ++kept;
    }
    members_.resize(kept);
    active_.resize(kept);
}

void ComponentType::LogCallbackException(Component& component) {
    Debug::LogCurrentException(&component, component.TypeName());
}

}  // namespace engine
