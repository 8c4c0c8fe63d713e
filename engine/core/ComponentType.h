#pragma once
// What the world keeps per component type: the pool its components live in, every live
// component for the type queries, and the update list: the started components in creation
// order, each with its active-and-enabled flag, which the frame loop walks type by type with
// one direct call per component (see engine/README.md, "The order of types").

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/ComponentPool.h"

namespace engine {

class Component;
class ComponentType;

// A type's identity, also for a type not yet used (an order declaration may name it).
using TypeKey = const void*;
namespace detail {
template <class T>
inline constexpr char kTypeTag = 0;
}  // namespace detail
template <class T>
constexpr TypeKey TypeKeyOf() {
    return &detail::kTypeTag<T>;
}

// The types an order declaration names: in a component class,
//     using RunsAfter = engine::ComponentTypes<FollowBody>;
//     using RunsBefore = engine::ComponentTypes<CameraController, HeadLabel>;
// (public or protected) makes its FixedUpdate, Update and LateUpdate run after / before those
// types' in every frame. A derived type inherits its base's declarations.
template <class... Types>
struct ComponentTypes {
    static constexpr std::array<TypeKey, sizeof...(Types)> keys{TypeKeyOf<Types>()...};
};

// One phase of a type's update list, run with a direct call per active component.
using RunMembersFunction = void (*)(ComponentType& type);

// Everything the world needs to know about a type, made once per type at compile time.
struct ComponentTypeInfo {
    std::string_view name;  // the qualified C++ name, for logs
    TypeKey key;
    size_t size;
    size_t alignment;
    void (*destroy)(Component& component);  // runs the destructor, leaves the memory
    RunMembersFunction fixedUpdate;         // nullptr: the type has no such call
    RunMembersFunction update;
    RunMembersFunction lateUpdate;
    std::span<const TypeKey> runsAfter;
    std::span<const TypeKey> runsBefore;
};

class ComponentType {
public:
    explicit ComponentType(const ComponentTypeInfo& info);
    ComponentType(const ComponentType&) = delete;
    ComponentType& operator=(const ComponentType&) = delete;

    const ComponentTypeInfo& Info() const { return info_; }
    std::string_view Name() const { return info_.name; }
    bool HasPerFrameCalls() const { return info_.fixedUpdate || info_.update || info_.lateUpdate; }

    // ---- storage: memory from the pool, and back
    void* Allocate() { return pool_.Allocate(); }
    void Deallocate(void* memory) { pool_.Free(memory); }
    void Destroy(Component& component);  // destructor, then the slot back to the pool

    // ---- every live component, in creation order (the type queries)
    const std::vector<Component*>& All() const { return all_; }
    void Add(Component& component) { all_.push_back(&component); }

    // ---- the update list: started components in creation order, with their flags
    size_t MemberCount() const { return members_.size(); }
    Component* const* Members() const { return members_.data(); }
    bool IsActiveMember(size_t index) const { return active_[index] != 0; }
    void AddMember(Component& component);  // in creation order, with its flag as it is now
    void SetMemberActive(uint32_t index, bool active) { active_[index] = active; }
    // Drops the components being destroyed, from the update list and from All.
    void RemoveDestroyed();

    // Logs an exception escaping a component callback (inside a catch block).
    static void LogCallbackException(Component& component);

private:
    void Reindex(size_t from);

    ComponentTypeInfo info_;
    ComponentPool pool_;
    std::vector<Component*> all_;
    std::vector<Component*> members_;
    std::vector<uint8_t> active_;  // beside the list: the loop reads no component to skip one
};

}  // namespace engine
