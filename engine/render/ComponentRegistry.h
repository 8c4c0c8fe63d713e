#pragma once
// The live set of one kind of component, for systems that walk them every frame (cameras,
// renderers, lights, colliders). A component joins in OnEnable and leaves in OnDisable, so
// the set holds exactly the enabled components on active objects; the world's teardown calls
// OnDisable for everything, so no entry outlives its component. Main thread only.

#include <algorithm>
#include <span>
#include <vector>

namespace engine {

template <class T>
class ComponentRegistry {
public:
    static void Join(T* component) { List().push_back(component); }
    static void Leave(T* component) { std::erase(List(), component); }
    // In the order they joined.
    static std::span<T* const> All() { return List(); }

private:
    static constexpr size_t kReserved = 64;  // a scene's worth joins without growing the list

    static std::vector<T*>& List() {
        static std::vector<T*> list = [] {
            std::vector<T*> reserved;
            reserved.reserve(kReserved);
            return reserved;
        }();
        return list;
    }
};

}  // namespace engine
