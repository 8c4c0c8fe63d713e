#include "engine/core/World.h"

#include <algorithm>
#include <stdexcept>

#include "engine/log/Debug.h"

namespace engine {
namespace {

World* currentWorld = nullptr;

// Serials are unique for the process: a stale handle never resolves in any world.
uint32_t NextSerial() {
    static uint32_t next = 1;
    return next++;
}

}  // namespace

World::World(WorldOptions options) : prefs_(options.prefsPath), resources_(options.resourcesRoot) {
    random_.Seed(options.seed);
    prefs_.Load();
    currentWorld = this;
}

World::~World() {
    // Every object goes, with its OnDisable/OnDestroy, as at a scene load of nothing.
    for (GameObject* root : roots_) {
        QueueDestroy(*root);
    }
    ReleaseDestroyed();
    timers_.Clear();
    tweens_.Clear();
    prefs_.FlushIfDirty();
    if (currentWorld == this) {
        currentWorld = nullptr;
    }
}

World& World::Current() {
    if (!currentWorld) {
        throw std::logic_error("No engine world exists");
    }
    return *currentWorld;
}

bool World::HasCurrent() {
    return currentWorld != nullptr;
}

Object* ResolveObject(ObjectId id) {
    return currentWorld ? currentWorld->Resolve(id) : nullptr;
}

// ---- registry -----------------------------------------------------------------------------

void World::Register(Object& object) {
    uint32_t slot;
    if (!freeSlots_.empty()) {
        slot = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        slot = static_cast<uint32_t>(slots_.size());
        slots_.push_back({});
    }
    object.world_ = this;
    object.id_ = {slot, NextSerial()};
    slots_[slot] = {&object, object.id_.serial};
}

void World::Unregister(Object& object) {
    Slot& slot = slots_[object.id_.slot];
    slot = {};
    freeSlots_.push_back(object.id_.slot);
}

Object* World::Resolve(ObjectId id) const {
    if (!id || id.slot >= slots_.size()) {
        return nullptr;
    }
    const Slot& slot = slots_[id.slot];
    return slot.serial == id.serial ? slot.object : nullptr;
}

void World::RegisterComponent(Component& component) {
    std::type_index type(typeid(component));
    auto bucket = std::find_if(buckets_.begin(), buckets_.end(),
                               [&](const TypeBucket& b) { return b.type == type; });
    if (bucket == buckets_.end()) {
        buckets_.push_back({type, {}});
        bucket = buckets_.end() - 1;
    }
    bucket->components.push_back(&component);
}

GameObject& World::CreateObject(std::string name, Transform* parent) {
    auto owned = std::unique_ptr<GameObject>(new GameObject());
    GameObject& object = *owned;
    object.SetName(std::move(name));
    Register(object);
    Register(object.transform_);
    object.transform_.gameObject_ = &object;
    object.transform_.typeName_ = engine::TypeName<Transform>();
    object.transform_.awoken_ = true;
    object.transform_.RefreshActiveAndEnabled();
    objects_.push_back(std::move(owned));
    roots_.push_back(&object);
    if (parent) {
        object.transform_.SetParent(parent, false);
    }
    return object;
}

GameObject* World::FindObject(std::string_view name) const {
    for (const auto& object : objects_) {
        if (object->Name() == name && object->ActiveInHierarchy() && !object->IsDestroying()) {
            return object.get();
        }
    }
    return nullptr;
}

void World::FindObjectsWithTag(std::string_view tag, std::vector<GameObject*>& out) const {
    for (const auto& object : objects_) {
        if (object->CompareTag(tag) && object->ActiveInHierarchy() && !object->IsDestroying()) {
            out.push_back(object.get());
        }
    }
}

// ---- lifecycle ----------------------------------------------------------------------------

// A template parameter, not a runtime member pointer: the call compiles to a plain virtual
// call, which matters in the per-frame loops.
template <void (Component::*Callback)()>
void World::Call(Component& component) {
    try {
        (component.*Callback)();
    } catch (const std::exception& error) {
        LogCallbackException(component, error);
    } catch (...) {
        LogCallbackException(component, std::runtime_error("unknown exception"));
    }
}

void World::LogCallbackException(Component& component, const std::exception& error) {
    Debug::LogException(error, &component, component.TypeName());
}

void World::InsertByCreation(std::vector<Component*>& list, Component* component) {
    auto at = std::upper_bound(
        list.begin(), list.end(), component,
        [](const Component* a, const Component* b) { return a->InstanceId() < b->InstanceId(); });
    list.insert(at, component);
}

void World::WakeComponent(Component& component) {
    if (component.awoken_ || component.IsDestroying()) {
        return;
    }
    component.awoken_ = true;
    Call<&Component::Awake>(component);
    if (!component.startQueued_) {
        component.startQueued_ = true;
        startQueue_.push_back(&component);
    }
}

void World::EnableComponent(Component& component) {
    if (component.enabledCalled_ || !component.IsActiveAndEnabled()) {
        return;
    }
    component.enabledCalled_ = true;
    Call<&Component::OnEnable>(component);
}

void World::DisableComponent(Component& component) {
    if (!component.enabledCalled_) {
        return;
    }
    component.enabledCalled_ = false;
    Call<&Component::OnDisable>(component);
}

void World::ActivateTree(GameObject& root) {
    if (buildDepth_ > 0 || !root.ActiveInHierarchy()) {
        return;
    }
    // Per object, parent before children; per component, Awake then OnEnable. Callbacks may
    // add components or children: indexes are re-read, and what they woke is skipped.
    for (size_t i = 0; i < root.components_.size(); ++i) {
        Component& component = *root.components_[i];
        if (!root.ActiveInHierarchy()) {
            return;
        }
        WakeComponent(component);
        EnableComponent(component);
    }
    for (size_t i = 0; i < root.transform_.children_.size(); ++i) {
        ActivateTree(root.transform_.children_[i]->GetGameObject());
    }
}

void World::DeactivateTree(GameObject& root) {
    for (size_t i = 0; i < root.components_.size(); ++i) {
        DisableComponent(*root.components_[i]);
    }
    for (size_t i = 0; i < root.transform_.children_.size(); ++i) {
        DeactivateTree(root.transform_.children_[i]->GetGameObject());
    }
}

void World::RefreshActive(GameObject& object, bool parentActive) {
    object.activeInHierarchy_ = parentActive && object.activeSelf_;
    for (Component* component : object.components_) {
        component->RefreshActiveAndEnabled();
    }
    for (Transform* child : object.transform_.children_) {
        RefreshActive(child->GetGameObject(), object.activeInHierarchy_);
    }
}

size_t World::BeginBuild() {
    ++buildDepth_;
    return objects_.size();
}

void World::EndBuildFailed(size_t mark) {
    --buildDepth_;
    for (size_t i = mark; i < objects_.size(); ++i) {
        if (!objects_[i]->transform_.parent_) {
            QueueDestroy(*objects_[i]);
        }
    }
}

void World::EndBuild(GameObject& root) {
    if (buildDepth_ > 0) {
        --buildDepth_;
    }
    ActivateTree(root);
}

// ---- destruction --------------------------------------------------------------------------

void World::QueueDestroy(Object& object) {
    if (object.destroying_) {
        return;
    }
    object.MarkDestroying();
    destroyQueue_.push_back(&object);
}

void World::DestroyTree(GameObject& object) {
    for (size_t i = 0; i < object.components_.size(); ++i) {
        Component& component = *object.components_[i];
        DisableComponent(component);
        if (component.awoken_ && &component != &object.transform_) {
            component.awoken_ = false;  // OnDestroy runs once
            Call<&Component::OnDestroy>(component);
        }
    }
    for (size_t i = 0; i < object.transform_.children_.size(); ++i) {
        DestroyTree(object.transform_.children_[i]->GetGameObject());
    }
}

void World::ReleaseTree(GameObject& object) {
    while (!object.transform_.children_.empty()) {
        ReleaseTree(object.transform_.children_.back()->GetGameObject());
    }
    object.transform_.DetachFromParent();
    std::erase(roots_, &object);
    for (Component* component : object.components_) {
        Unregister(*component);
    }
    Unregister(object);
    auto owned = std::find_if(objects_.begin(), objects_.end(),
                              [&](const auto& o) { return o.get() == &object; });
    objects_.erase(owned);  // deletes the object and its components
}

void World::ReleaseDestroyed() {
    // OnDisable/OnDestroy may destroy more: run until the queue stays empty, then free.
    std::vector<GameObject*> objectsToRelease;
    std::vector<Component*> componentsToRelease;
    for (size_t i = 0; i < destroyQueue_.size(); ++i) {
        Object* object = destroyQueue_[i];
        if (auto* gameObject = dynamic_cast<GameObject*>(object)) {
            DestroyTree(*gameObject);
            objectsToRelease.push_back(gameObject);
        } else {
            auto& component = static_cast<Component&>(*object);
            DisableComponent(component);
            if (component.awoken_) {
                component.awoken_ = false;
                Call<&Component::OnDestroy>(component);
            }
            componentsToRelease.push_back(&component);
        }
    }
    destroyQueue_.clear();
    if (objectsToRelease.empty() && componentsToRelease.empty()) {
        return;
    }

    auto released = [](const Component* c) { return c->IsDestroying(); };
    std::erase_if(startQueue_, released);
    std::erase_if(updateList_, released);
    std::erase_if(lateUpdateList_, released);
    for (TypeBucket& bucket : buckets_) {
        std::erase_if(bucket.components, released);
    }
    for (Component* component : componentsToRelease) {
        GameObject& owner = component->GetGameObject();
        if (owner.IsDestroying()) {
            continue;  // goes with its object below
        }
        std::erase(owner.components_, component);
        Unregister(*component);
        delete component;
    }
    // Release roots of destroyed subtrees only; a destroyed child of a destroyed parent goes
    // with the parent.
    for (GameObject* object : objectsToRelease) {
        bool underDestroyedParent = false;
        for (Transform* p = object->transform_.parent_; p; p = p->parent_) {
            underDestroyedParent |= p->GetGameObject().IsDestroying();
        }
        if (!underDestroyedParent) {
            ReleaseTree(*object);
        }
    }
}

// ---- frame loop ---------------------------------------------------------------------------

void World::RunStarts() {
    // Components woken during this phase start in it too.
    for (size_t i = 0; i < startQueue_.size(); ++i) {
        Component* component = startQueue_[i];
        if (!component->IsActiveAndEnabled()) {
            continue;  // waits until enabled
        }
        component->started_ = true;
        Call<&Component::Start>(*component);
        if (component->hasUpdate_) {
            InsertByCreation(updateList_, component);
        }
        if (component->hasLateUpdate_) {
            InsertByCreation(lateUpdateList_, component);
        }
    }
    std::erase_if(startQueue_, [](const Component* c) { return c->started_; });
}

template <void (Component::*Callback)()>
void World::RunList(const std::vector<Component*>& list) {
    // The lists change only in the start phase and at the end of the frame. One try block
    // around the whole loop keeps the hot path a plain virtual call; after an exception the
    // loop resumes with the next component.
    const size_t count = list.size();
    size_t i = 0;
    while (i < count) {
        try {
            for (; i < count; ++i) {
                Component* component = list[i];
                if (component->IsActiveAndEnabled()) {
                    (component->*Callback)();
                }
            }
        } catch (const std::exception& error) {
            LogCallbackException(*list[i++], error);
        } catch (...) {
            LogCallbackException(*list[i++], std::runtime_error("unknown exception"));
        }
    }
}

void World::Step(float deltaTime) {
    time_.unscaledDeltaTime = deltaTime;
    time_.deltaTime = deltaTime * time_.timeScale;
    time_.gameTime += time_.deltaTime;
    time_.realtime += deltaTime;
    ++time_.frameCount;

    input_.BeginFrame();
    RunStarts();
    RunList<&Component::Update>(updateList_);
    timers_.Tick(time_.gameTime, time_.frameCount);
    tweens_.Tick(time_.deltaTime);
    RunList<&Component::LateUpdate>(lateUpdateList_);
    if (render_) {
        render_();
    }
    EndFrame();
}

void World::EndFrame() {
    ReleaseDestroyed();
    if (pendingScene_ >= 0) {
        int scene = pendingScene_;
        pendingScene_ = -1;
        PerformSceneLoad(scene);
    }
    prefs_.FlushIfDirty();
}

// ---- scenes -------------------------------------------------------------------------------

void World::RegisterScene(int buildIndex, std::string name, SceneBuilder build) {
    std::erase_if(scenes_, [&](const SceneEntry& s) { return s.buildIndex == buildIndex; });
    scenes_.push_back({buildIndex, std::move(name), std::move(build)});
}

void World::LoadScene(int buildIndex) {
    auto scene = std::find_if(scenes_.begin(), scenes_.end(),
                              [&](const SceneEntry& s) { return s.buildIndex == buildIndex; });
    if (scene == scenes_.end()) {
        Debug::LogError("Scene with build index " + std::to_string(buildIndex) +
                        " is not registered");
        return;
    }
    pendingScene_ = buildIndex;
}

const std::string& World::ActiveSceneName() const {
    static const std::string none;
    for (const SceneEntry& scene : scenes_) {
        if (scene.buildIndex == activeScene_) {
            return scene.name;
        }
    }
    return none;
}

void World::PerformSceneLoad(int buildIndex) {
    for (GameObject* root : roots_) {
        if (!root->survivesSceneLoad_) {
            QueueDestroy(*root);
        }
    }
    ReleaseDestroyed();

    auto scene = std::find_if(scenes_.begin(), scenes_.end(),
                              [&](const SceneEntry& s) { return s.buildIndex == buildIndex; });
    activeScene_ = buildIndex;
    // Build with lifecycles held, then wake the new roots in creation order, as a template.
    size_t firstNewObject = objects_.size();
    ++buildDepth_;
    try {
        scene->build();
    } catch (const std::exception& error) {
        Debug::LogException(error, nullptr, "scene " + scene->name);
    }
    --buildDepth_;
    std::vector<GameObject*> newRoots;
    for (size_t i = firstNewObject; i < objects_.size(); ++i) {
        GameObject* object = objects_[i].get();
        if (!object->transform_.parent_) {
            newRoots.push_back(object);
        }
    }
    for (GameObject* root : newRoots) {
        ActivateTree(*root);
    }
}

}  // namespace engine
