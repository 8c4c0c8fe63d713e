#pragma once
// A component: behaviour attached to a scene object, called by the world at fixed moments.
//
// Lifecycle, per component (see engine/README.md for the frame order):
//   Awake      once, when the object is first active in the hierarchy
//   OnEnable   after Awake, and whenever the component becomes active and enabled again
//   Start      once, in the start phase before the component's first Update
//   FixedUpdate   every fixed step (0..a few per frame) while active and enabled
//   Update / LateUpdate   every frame while active and enabled
//   OnDisable  whenever it stops being active and enabled (also before OnDestroy)
//   OnDestroy  once, at the end of the frame it was destroyed in (only if Awake ran)

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/ComponentType.h"
#include "engine/core/Object.h"

namespace engine {

class GameObject;
class Transform;
namespace detail {
template <class T>
class StoredComponent;
}  // namespace detail

class Component : public Object {
public:
    GameObject& GetGameObject() const { return *gameObject_; }
    Transform& GetTransform() const;

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled, and its object active in the hierarchy, and not being destroyed. Kept as a
    // flag, refreshed on every change of those and copied into its type's update list, so the
    // per-frame loops read no component to skip one.
    bool IsActiveAndEnabled() const { return activeAndEnabled_; }

    // The C++ type name, e.g. "Menus::GUIManager" (used in logs).
    std::string_view TypeName() const { return type_->Name(); }

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;

protected:
    Component() = default;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class World;
    friend class GameObject;
    friend class ComponentType;
    template <class>
    friend class detail::StoredComponent;

    static constexpr uint32_t kNotMember = UINT32_MAX;

    void MarkDestroying() override;
    void RefreshActiveAndEnabled();

    GameObject* gameObject_ = nullptr;   // the owner: outlives its components
    ComponentType* type_ = nullptr;      // its world's record of the type: pool and update list
    uint32_t memberIndex_ = kNotMember;  // where it is in its type's update list, once started
    bool enabled_ = true;
    bool activeAndEnabled_ = false;
    bool awoken_ = false;
    bool enabledCalled_ = false;  // OnEnable ran and OnDisable has not yet
    bool started_ = false;
    bool startQueued_ = false;
};

}  // namespace engine
