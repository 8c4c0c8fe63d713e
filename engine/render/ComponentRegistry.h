#pragma once
// The live set of one kind of component in one world, for systems that walk them every frame
// (cameras, renderers, lights). A component joins in OnEnable and leaves in OnDisable, so the
// set holds exactly the enabled components on active objects; the world's teardown calls
// OnDisable for everything before its services go, so no entry outlives its component. A
// world service. Main thread only.

#include <algorithm>
#include <span>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/World.h"
#include "engine/core/WorldService.h"

namespace engine {

template <class T>
class ComponentRegistry : public WorldService {
public:
    explicit ComponentRegistry(World&) { list_.reserve(kReserved); }

    static void Join(T* component) { Of(component->GetWorld()).list_.push_back(component); }
    static void Leave(T* component) { std::erase(Of(component->GetWorld()).list_, component); }
    // In the order they joined.
    static std::span<T* const> All(World& world) { return Of(world).list_; }

private:
    static constexpr size_t kReserved = 64;  // a scene's worth joins without growing the list

    static ComponentRegistry& Of(World& world) { return world.Service<ComponentRegistry>(); }

    std::vector<T*> list_;
};

}  // namespace engine
