#include "engine/core/World.h"

#include <algorithm>
#include <cassert>
#include <cctype>
#include <cmath>
#include <stdexcept>

#include "engine/core/TypeOrder.h"
#include "engine/log/Debug.h"

namespace engine {
namespace {

World* currentWorld = nullptr;

// Transforms are members of their objects, never pooled, and have no per-frame calls.
constexpr ComponentTypeInfo kTransformTypeInfo{TypeName<Transform>(),
                                               TypeKeyOf<Transform>(),
                                               sizeof(Transform),
                                               alignof(Transform),
                                               nullptr,
                                               nullptr,
                                               nullptr,
                                               nullptr,
                                               {},
                                               {}};

// Every world alive, in the order they were made: where the current one is found again when
// a world goes, and how a scope knows that the world it restores still lives.
std::vector<World*>& LiveWorlds() {
    static std::vector<World*> worlds;
    return worlds;
}

bool IsAlive(const World* world) {
    const std::vector<World*>& worlds = LiveWorlds();
    return std::find(worlds.begin(), worlds.end(), world) != worlds.end();
}

// Serials are unique for the process: a stale handle never resolves in any world.
uint32_t NextSerial() {
    static uint32_t next = 1;
    return next++;
}

}  // namespace

World::World(WorldOptions options)
    : prefs_(options.prefsPath, options.prefsMarker),
      resources_(options.resourcesRoot),
      maxFixedSteps_(std::max(options.maxFixedStepsPerFrame, 1)),
      transformType_(kTransformTypeInfo) {
    random_.Seed(options.seed);
    timers_.Reserve(options.timerCapacity);
    tweens_.Reserve(options.tweenCapacity);
    startQueue_.reserve(options.componentCapacity);
    prefs_.Load();
    LiveWorlds().push_back(this);
    MakeCurrent();
}

World::~World() {
    World* const previous = currentWorld;
    MakeCurrent();  // what the teardown's callbacks reach through the static accessors
    // Every object goes, with its OnDisable/OnDestroy, as at a scene load of nothing.
    for (GameObject* root : roots_) {
        QueueDestroy(*root);
    }
    ReleaseDestroyed();
    while (!services_.empty()) {
        // Out of the list before it goes, so its destructor may still look up the others.
        std::unique_ptr<WorldService> last = std::move(services_.back().service);
        services_.pop_back();
        last.reset();
    }
    timers_.Clear();
    tweens_.Clear();
    prefs_.FlushIfDirty();
    std::erase(LiveWorlds(), this);
    World* const next = previous != this && IsAlive(previous) ? previous
                        : LiveWorlds().empty()                ? nullptr
                                                              : LiveWorlds().back();
    currentWorld = next;
    detail::currentTime = next ? &next->time_ : nullptr;
}

void World::MakeCurrent() {
    currentWorld = this;
    detail::currentTime = &time_;
}

WorldScope::WorldScope(World& world)
    : previous_(World::HasCurrent() ? &World::Current() : nullptr) {
    world.MakeCurrent();
}

WorldScope::~WorldScope() {
    if (previous_ && IsAlive(previous_)) {
        previous_->MakeCurrent();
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

ComponentType& World::TypeRecord(const ComponentTypeInfo& info) {
    for (const auto& type : types_) {
        if (type->Info().key == info.key) {
            return *type;
        }
    }
    types_.push_back(std::make_unique<ComponentType>(info));
    runOrderStale_ = true;
    return *types_.back();
}

GameObject& World::CreateObject(std::string name, Transform* parent) {
    auto owned = std::unique_ptr<GameObject>(new GameObject());
    GameObject& object = *owned;
    object.SetName(std::move(name));
    Register(object);
    Register(object.transform_);
    object.transform_.gameObject_ = &object;
    object.transform_.type_ = &transformType_;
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

// The lifecycle calls outside the per-frame phases (Awake, OnEnable, Start, OnDisable,
// OnDestroy): one virtual call each, with the component's exceptions caught and logged.
template <void (Component::*Callback)()>
void World::Call(Component& component) {
    try {
        (component.*Callback)();
    } catch (...) {
        ComponentType::LogCallbackException(component);
    }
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
    if (mark >= objects_.size()) {
        return;
    }
    // The new trees: new objects under no parent or under one that existed before the build.
    const uint32_t firstNew = objects_[mark]->InstanceId();
    for (size_t i = mark; i < objects_.size(); ++i) {
        const Transform* parent = objects_[i]->transform_.parent_;
        if (!parent || parent->GetGameObject().InstanceId() < firstNew) {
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
//
// Destroy marks a tree (or a component) and queues its id; the end of the frame runs the
// teardown callbacks, then releases. Rule for trees being destroyed: whatever joins one (a new
// component, a new child, a re-parented object, a template's copy) is marked at once and
// goes with it, without ever running; an object that leaves one stays destroyed and is
// released on its own. So every destroying object is queued or under a destroying parent.

void World::QueueDestroy(Object& object) {
    if (object.destroying_) {
        return;
    }
    object.MarkDestroying();
    destroyQueue_.push_back(object.Id());
}

void World::GuardDestroyingTree(GameObject& object) {
    Transform* parent = object.transform_.parent_;
    if (!object.IsDestroying()) {
        if (!parent || !parent->IsDestroying()) {
            return;
        }
        object.MarkDestroying();
    }
    // Queued again when already queued: the teardown calls run once, a release entry whose
    // object went with its tree no longer resolves.
    destroyQueue_.push_back(object.Id());
}

void World::DestroyComponent(Component& component) {
    DisableComponent(component);
    if (component.awoken_ && &component != &component.GetGameObject().transform_) {
        component.awoken_ = false;  // OnDestroy runs once
        Call<&Component::OnDestroy>(component);
    }
}

void World::DestroyTree(GameObject& object) {
    for (size_t i = 0; i < object.components_.size(); ++i) {
        DestroyComponent(*object.components_[i]);
    }
    // A callback may move children out (they are then queued on their own); the index
    // advances only past a child that stayed, so no sibling is skipped.
    auto& children = object.transform_.children_;
    for (size_t i = 0; i < children.size();) {
        Transform* child = children[i];
        DestroyTree(child->GetGameObject());
        if (i < children.size() && children[i] == child) {
            ++i;
        }
    }
}

void World::ReleaseDestroyed() {
    if (destroyQueue_.empty()) {
        return;
    }
    // Teardown callbacks (OnDisable, OnDestroy, completions of streams bound to the destroyed
    // components) may destroy more: run until the queue stays the same.
    size_t next = 0;
    do {
        for (; next < destroyQueue_.size(); ++next) {
            Object* object = Resolve(destroyQueue_[next]);
            if (auto* gameObject = dynamic_cast<GameObject*>(object)) {
                DestroyTree(*gameObject);
            } else if (object) {
                DestroyComponent(static_cast<Component&>(*object));
            }
        }
        timers_.EndStreamsOfDestroyedOwners();
    } while (next < destroyQueue_.size());
    ReleaseQueued();
    destroyQueue_.clear();
}

void World::UnregisterTree(GameObject& object) {
    assert(object.IsDestroying() && "a released tree holds only destroying objects");
    for (Component* component : object.components_) {
        assert(component->IsDestroying() && "a released object holds only destroying components");
        Unregister(*component);
    }
    Unregister(object);
    for (Transform* child : object.transform_.children_) {
        UnregisterTree(child->GetGameObject());
    }
}

void World::ReleaseQueued() {
    auto destroying = [](const auto* o) { return o->IsDestroying(); };
    std::erase_if(startQueue_, destroying);
    for (const auto& type : types_) {
        type->RemoveDestroyed();
    }

    // The roots of released trees: queued objects whose parent stays. One under a destroying
    // parent goes with that parent's tree.
    releaseRoots_.clear();
    releaseParents_.clear();
    for (ObjectId id : destroyQueue_) {
        Object* object = Resolve(id);
        if (!object) {
            continue;
        }
        if (auto* gameObject = dynamic_cast<GameObject*>(object)) {
            Transform* parent = gameObject->transform_.parent_;
            if (parent && parent->IsDestroying()) {
                continue;
            }
            if (parent) {
                releaseParents_.push_back(parent);
            }
            releaseRoots_.push_back(gameObject);
            UnregisterTree(*gameObject);  // resolves no more: a repeated entry is skipped
            continue;
        }
        auto& component = static_cast<Component&>(*object);
        GameObject& owner = component.GetGameObject();
        if (owner.IsDestroying()) {
            continue;  // goes with its object
        }
        std::erase(owner.components_, &component);
        Unregister(component);
        component.type_->Destroy(component);
    }
    if (releaseRoots_.empty()) {
        return;
    }
    std::sort(releaseParents_.begin(), releaseParents_.end());
    releaseParents_.erase(std::unique(releaseParents_.begin(), releaseParents_.end()),
                          releaseParents_.end());
    for (Transform* parent : releaseParents_) {
        std::erase_if(parent->children_, destroying);
    }
    std::erase_if(roots_, destroying);
    // One pass frees every destroying object (with its components), in creation order.
    std::erase_if(objects_, [&](const std::unique_ptr<GameObject>& o) {
        assert((!o->IsDestroying() || !Resolve(o->Id())) && "a destroying object left no tree");
        return o->IsDestroying();
    });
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
        if (component->type_->HasPerFrameCalls()) {
            component->type_->AddMember(*component);
        }
    }
    std::erase_if(startQueue_, [](const Component* c) { return c->started_; });
    // Types are ordered here only, so the order never changes while a phase walks it.
    if (runOrderStale_) {
        runOrderStale_ = false;
        OrderComponentTypes(types_, runOrder_);
    }
}

void World::RunPhase(RunMembersFunction ComponentTypeInfo::*phase) {
    for (ComponentType* type : runOrder_) {
        if (const RunMembersFunction run = type->Info().*phase) {
            run(*type);
        }
    }
}

void World::Step(float deltaTime) {
    const WorldScope scope(*this);
    time_.unscaledDeltaTime = deltaTime;
    time_.deltaTime = deltaTime * time_.timeScale;
    time_.gameTime += time_.deltaTime;
    time_.realtime += deltaTime;
    ++time_.frameCount;

    input_.BeginFrame();
    RunStarts();
    RunFixedSteps();
    RunPhase(&ComponentTypeInfo::update);
    for (size_t i = 0; i < services_.size(); ++i) {  // a service may make another
        services_[i].service->AfterUpdate(time_.deltaTime);
    }
    timers_.Tick(time_.gameTime, time_.frameCount);
    tweens_.Tick(time_.deltaTime);
    RunPhase(&ComponentTypeInfo::lateUpdate);
    if (render_) {
        render_();
    }
    EndFrame();
    for (size_t i = 0; i < services_.size(); ++i) {
        services_[i].service->FrameEnded(deltaTime);
    }
}

void World::RunFixedSteps() {
    const float frameDelta = time_.deltaTime;
    const float step = time_.fixedDeltaTime;
    fixedAccumulator_ += frameDelta;
    time_.deltaTime = step;  // what FixedUpdates read as the frame's time
    int steps = 0;
    for (; fixedAccumulator_ >= step && steps < maxFixedSteps_; ++steps) {
        fixedAccumulator_ -= step;
        RunPhase(&ComponentTypeInfo::fixedUpdate);
        for (size_t i = 0; i < services_.size(); ++i) {
            services_[i].service->FixedStep(step);
        }
        time_.fixedTime += step;
    }
    if (fixedAccumulator_ >= step) {
        fixedAccumulator_ = std::fmod(fixedAccumulator_, static_cast<double>(step));
    }
    time_.deltaTime = frameDelta;
    const float interpolation = static_cast<float>(fixedAccumulator_ / step);
    for (size_t i = 0; i < services_.size(); ++i) {
        services_[i].service->AfterFixedSteps(interpolation);
    }
}

void World::EndFrame() {
    ReleaseDestroyed();
    if (pendingScene_ >= 0 && (!sceneLoadGate_ || sceneLoadGate_())) {
        int scene = pendingScene_;
        pendingScene_ = -1;
        PerformSceneLoad(scene);
    }
    prefs_.FlushIfDirty();
}

// ---- scenes -------------------------------------------------------------------------------

void World::RegisterScene(int buildIndex, std::string name, SceneBuilder build) {
    if (const SceneEntry* taken = FindSceneEntry(buildIndex)) {
        throw std::invalid_argument("RegisterScene: build index " + std::to_string(buildIndex) +
                                    " is taken by scene '" + taken->name + "', so '" + name +
                                    "' cannot have it");
    }
    scenes_.push_back({buildIndex, std::move(name), std::move(build)});
}

const World::SceneEntry* World::FindSceneEntry(int buildIndex) const {
    const auto scene = std::find_if(scenes_.begin(), scenes_.end(), [&](const SceneEntry& s) {
        return s.buildIndex == buildIndex;
    });
    return scene == scenes_.end() ? nullptr : &*scene;
}

void World::LoadScene(int buildIndex) {
    if (!FindSceneEntry(buildIndex)) {
        Debug::LogError("Scene with build index " + std::to_string(buildIndex) +
                        " is not registered");
        return;
    }
    pendingScene_ = buildIndex;
}

bool World::HasScene(int buildIndex) const {
    return FindSceneEntry(buildIndex) != nullptr;
}

std::optional<int> World::FindScene(std::string_view name) const {
    const auto sameName = [name](const SceneEntry& scene) {
        return std::equal(scene.name.begin(), scene.name.end(), name.begin(), name.end(),
                          [](char a, char b) {
                              return std::tolower(static_cast<unsigned char>(a)) ==
                                     std::tolower(static_cast<unsigned char>(b));
                          });
    };
    const auto scene = std::find_if(scenes_.begin(), scenes_.end(), sameName);
    return scene == scenes_.end() ? std::nullopt : std::optional<int>(scene->buildIndex);
}

std::vector<std::string> World::SceneNames() const {
    std::vector<std::string> names;
    for (const SceneEntry& scene : scenes_) {
        names.push_back(scene.name);
    }
    return names;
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
    for (size_t i = 0; i < services_.size(); ++i) {
        services_[i].service->SceneUnloaded();
    }

    const SceneEntry* scene = FindSceneEntry(buildIndex);
    assert(scene && "a scene stays registered once LoadScene has found it");
    // Copies: the builder may register scenes, which moves the table's entries.
    const std::string name = scene->name;
    const SceneBuilder build = scene->build;
    activeScene_ = buildIndex;
    // Build with lifecycles held, then wake the new roots in creation order, as a template.
    const size_t firstNewObject = BeginBuild();
    try {
        build();
    } catch (...) {
        // Half a scene never runs: what the builder made is torn down, no scene is active.
        Debug::LogCurrentException(nullptr, "scene " + name);
        EndBuildFailed(firstNewObject);
        ReleaseDestroyed();
        activeScene_ = -1;
        return;
    }
    for (size_t i = 0; i < services_.size(); ++i) {  // a service may make another
        services_[i].service->SceneBuilt();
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
