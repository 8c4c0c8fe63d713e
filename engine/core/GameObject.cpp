/*
 * Keeps a scene object's own state (components, layer, active flags, marks for destruction and
 * scene survival) and hands creation, lookup and lifecycle callbacks to the World. Activity is
 * held twice: the object's own flag, and the effective one that also depends on its parents;
 * callbacks follow the effective one. Adding a component links it to its object and type before
 * the world may wake it.
 */
#include "engine/core/GameObject.h"

#include <stdexcept>

#include "engine/core/World.h"

namespace engine {

GameObject::GameObject() {
    components_.push_back(&transform_);
}

GameObject::~GameObject() {
    // Starts at 1 because entry 0 is the transform_ member, which is destroyed with the object
    // itself.
    for (size_t i = 1; i < components_.size(); ++i) {
        components_[i]->type_->Destroy(*components_[i]);
    }
}

GameObject& GameObject::Create(std::string name, Transform* parent) {
    return World::Current().CreateObject(std::move(name), parent);
}

GameObject* GameObject::Find(std::string_view name) {
    return World::Current().FindObject(name);
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    std::vector<GameObject*> found = FindGameObjectsWithTag(tag);
    return found.empty() ? nullptr : found.front();
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> found;
    World::Current().FindObjectsWithTag(tag, found);
    return found;
}

void GameObject::SetLayer(int layer) {
    if (layer < 0 || layer > 31) {
        throw std::invalid_argument("A layer must be between 0 and 31, got " +
                                    std::to_string(layer));
    }
    layer_ = layer;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) {
        return;
    }
    World& world = GetWorld();
    // Read before RefreshActive, so the tests below compare old and new effective states; under an
    // inactive parent, setting the own flag runs no callbacks.
    bool wasActive = activeInHierarchy_;
    activeSelf_ = active;
    Transform* parent = transform_.Parent();
    world.RefreshActive(*this, !parent || parent->GetGameObject().ActiveInHierarchy());
    if (wasActive && !activeInHierarchy_) {
        world.DeactivateTree(*this);
    } else if (!wasActive && activeInHierarchy_) {
        world.ActivateTree(*this);
    }
}

void GameObject::DontDestroyOnLoad() {
    GameObject& root = transform_.Root().GetGameObject();
    root.survivesSceneLoad_ = true;
}

// Asks the current root, so a child moved under another root follows that root's flag.
bool GameObject::SurvivesSceneLoad() const {
    return const_cast<Transform&>(transform_).Root().GetGameObject().survivesSceneLoad_;
}

void GameObject::MarkDestroying() {
    Object::MarkDestroying();
    // Entry 0 is the transform, so it is marked too.
    for (Component* component : components_) {
        component->MarkDestroying();
    }
    for (Transform* child : transform_.Children()) {
        child->GetGameObject().MarkDestroying();
    }
}

ComponentType& GameObject::TypeRecord(const ComponentTypeInfo& info) {
    return GetWorld().TypeRecord(info);
}

void GameObject::AttachComponent(Component& component, ComponentType& type) {
    World& world = GetWorld();
    world.Register(component);
    component.gameObject_ = this;
    component.type_ = &type;
    if (IsDestroying()) {
        component.MarkDestroying();  // joins a destroying object: goes with it, never runs
    }
    component.RefreshActiveAndEnabled();
    components_.push_back(&component);  // owned through components_ from here on
    type.Add(component);
    // While something is being built, waking is left until the build ends.
    if (world.buildDepth_ == 0 && activeInHierarchy_) {
        world.WakeComponent(component);
        world.EnableComponent(component);
    }
}

}  // namespace engine
