#pragma once
// A scene object: a name, tag, layer, active flag, one Transform and its other components.

#include <new>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/StoredComponent.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeName.h"

namespace engine {

class GameObject : public Object {
public:
    ~GameObject() override;

    // Creates an active object in the current world, as a root or under `parent`.
    static GameObject& Create(std::string name, Transform* parent = nullptr);

    // First active object with this name / tag, or nullptr.
    static GameObject* Find(std::string_view name);
    static GameObject* FindWithTag(std::string_view tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

    Transform& GetTransform() { return transform_; }
    const Transform& GetTransform() const { return transform_; }

    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int Layer() const { return layer_; }
    void SetLayer(int layer);  // 0..31; anything else is an argument error

    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    // Survives scene loads; applies to the object's root, as only roots can survive.
    void DontDestroyOnLoad();
    bool SurvivesSceneLoad() const;

    // Adds a component; on an object active in the hierarchy its Awake and OnEnable run
    // before this returns (unless a template or scene is being built: then at its end).
    template <class T, class... Args>
    T& AddComponent(Args&&... args);

    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;

    const std::vector<Component*>& Components() const { return components_; }

private:
    friend class World;
    friend class Transform;
    GameObject();
    void MarkDestroying() override;
    // The world's record of a type, made when the world first meets it.
    ComponentType& TypeRecord(const ComponentTypeInfo& info);
    void AttachComponent(Component& component, ComponentType& type);

    Transform transform_;
    std::vector<Component*> components_;  // [0] is the transform; the rest are owned
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool survivesSceneLoad_ = false;
};

// ---- templates -------------------------------------------------------------------------

template <class T, class... Args>
T& GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component type");
    static_assert(!std::is_same_v<T, Transform>, "every object already has its Transform");
    static_assert(!std::is_final_v<T>, "a component type is stored as a type derived from it");
    using Stored = detail::StoredComponent<T>;
    ComponentType& type = TypeRecord(detail::kComponentTypeInfo<T>);
    void* memory = type.Allocate();
    Stored* component;
    try {
        component = new (memory) Stored(std::forward<Args>(args)...);
    } catch (...) {
        type.Deallocate(memory);
        throw;
    }
    AttachComponent(*component, type);
    return *component;
}

template <class T>
T* GameObject::GetComponent() const {
    for (Component* c : components_) {
        if (c->IsDestroying()) {
            continue;
        }
        if (T* found = dynamic_cast<T*>(c)) {
            return found;
        }
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> found;
    for (Component* c : components_) {
        if (T* t = dynamic_cast<T*>(c); t && !c->IsDestroying()) {
            found.push_back(t);
        }
    }
    return found;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) {
        return nullptr;
    }
    if (T* own = GetComponent<T>()) {
        return own;
    }
    for (Transform* child : transform_.Children()) {
        if (T* found = child->GetGameObject().GetComponentInChildren<T>(includeInactive)) {
            return found;
        }
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> found;
    if (!includeInactive && !activeInHierarchy_) {
        return found;
    }
    for (T* own : GetComponents<T>()) {
        found.push_back(own);
    }
    for (Transform* child : transform_.Children()) {
        for (T* t : child->GetGameObject().GetComponentsInChildren<T>(includeInactive)) {
            found.push_back(t);
        }
    }
    return found;
}

template <class T>
T* GameObject::GetComponentInParent() const {
    for (const Transform* t = &transform_; t; t = t->Parent()) {
        if (T* found = t->GetGameObject().GetComponent<T>()) {
            return found;
        }
    }
    return nullptr;
}

template <class T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}

template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_->GetComponentInChildren<T>(includeInactive);
}

template <class T>
T* Component::GetComponentInParent() const {
    return gameObject_->GetComponentInParent<T>();
}

}  // namespace engine
