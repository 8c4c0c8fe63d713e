#pragma once
// The world: owns every scene object, runs the frame loop, loads scenes, and holds the
// per-run services (time, input, random, preferences, timers, tweens, and the WorldServices
// of the other engine folders: graphics, templates, pools, GUI, ...).
//
// Several worlds may live side by side; one is current at a time, and the static accessors of
// the engine (Time, Input, GameObject::Find, TemplateLibrary, Graphics, ...) read it. A new
// world becomes current; Step and the destructor make their world current while they run and
// then restore the one before; MakeCurrent and WorldScope switch explicitly. When the current
// world is destroyed, the last made of those still alive becomes current. Main thread only.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/core/WorldService.h"
#include "engine/platform/Input.h"
#include "engine/platform/Random.h"
#include "engine/platform/Resources.h"
#include "engine/prefs/Prefs.h"
#include "engine/timers/Timers.h"
#include "engine/tween/Tweens.h"

namespace engine {

struct WorldOptions {
    std::string prefsPath;      // empty: the store lives in memory only and is never written
    std::string resourcesRoot;  // the folder Resources loads from (assets/Resources)
    uint64_t seed = 1;
    // Timers and tweens alive at once before their pools grow (growing allocates in a frame).
    size_t timerCapacity = 64;
    size_t tweenCapacity = 64;
    // Components waiting for Start before that list grows.
    size_t componentCapacity = 256;
    // Fixed steps in one frame at most; the game time beyond them is dropped, so a slow
    // frame cannot make the next one slower.
    int maxFixedStepsPerFrame = 4;
    // The first word of the store's file: the application's own, kept for good, since the
    // files it wrote read only with it.
    std::string prefsMarker = std::string(kDefaultPrefsMarker);
};

class World {
public:
    explicit World(WorldOptions options = {});
    ~World();  // destroys every object (OnDisable, OnDestroy), then writes the preferences
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World& Current();  // throws std::logic_error when no world exists
    static bool HasCurrent();
    void MakeCurrent();

    // One frame: input, pending Starts, fixed steps (FixedUpdates, then a physics step, per
    // Time::FixedDeltaTime of game time), Updates, services (navigation), timers and streams,
    // tweens, LateUpdates, rendering, then the end of the frame (destroys, scene load,
    // preference flush).
    void Step(float deltaTime);
    void SetRenderCallback(std::function<void()> render) { render_ = std::move(render); }

    TimeState& GetTime() { return time_; }
    Input& GetInput() { return input_; }
    Random& GetRandom() { return random_; }
    Prefs& GetPrefs() { return prefs_; }
    const Resources& GetResources() const { return resources_; }
    Timers& GetTimers() { return timers_; }
    Tweens& GetTweens() { return tweens_; }
    // The world's service of type T (a WorldService made from the world), made on first use.
    // Services go in the reverse order they were made, after every object: a service that
    // needs another asks for it in its constructor, so that one outlives it.
    template <class T>
    T& Service();
    template <class T>
    T* FindService() const;  // nullptr when not made yet

    // ---- scenes
    using SceneBuilder = std::function<void()>;
    // A build index holds one scene: a taken one throws std::invalid_argument naming the
    // index and both scenes.
    void RegisterScene(int buildIndex, std::string name, SceneBuilder build);
    // Loads at the end of the frame: the old scene's objects are destroyed (unless they
    // survive loads), then the new scene is built; its Starts run in the next frame.
    void LoadScene(int buildIndex);
    // A host that fetches the game's data while it runs may hold scene loads until the data is
    // there: while `ready` answers false, a requested load waits, the old scene playing on, and
    // is done at the end of the first frame it answers true. Empty: loads are never held.
    void SetSceneLoadGate(std::function<bool()> ready) { sceneLoadGate_ = std::move(ready); }
    bool HasScene(int buildIndex) const;  // registered under that index
    int ActiveSceneIndex() const { return activeScene_; }
    // The build index of the registered scene called `name` (case ignored); nullopt if none.
    std::optional<int> FindScene(std::string_view name) const;
    std::vector<std::string> SceneNames() const;  // of the registered scenes, in order
    const std::string& ActiveSceneName() const;

    // ---- objects
    Object* Resolve(ObjectId id) const;
    const std::vector<GameObject*>& Roots() const { return roots_; }
    GameObject& CreateObject(std::string name, Transform* parent);
    template <class T>
    T* FindObjectOfType() const;
    template <class T>
    std::vector<T*> FindObjectsOfType() const;
    GameObject* FindObject(std::string_view name) const;
    void FindObjectsWithTag(std::string_view tag, std::vector<GameObject*>& out) const;

    // While building (a template or a scene), new components wait; EndBuild wakes the tree.
    // BeginBuild returns a mark for EndBuildFailed, which destroys what the build made.
    size_t BeginBuild();
    void EndBuild(GameObject& root);
    void EndBuildFailed(size_t mark);

private:
    friend class Object;
    friend class GameObject;
    friend class Transform;
    friend class Component;

    struct Slot {
        Object* object = nullptr;
        uint32_t serial = 0;
    };
    struct SceneEntry {
        int buildIndex;
        std::string name;
        SceneBuilder build;
    };

    void Register(Object& object);
    void Unregister(Object& object);
    ComponentType& TypeRecord(const ComponentTypeInfo& info);

    // Lifecycle plumbing.
    void ActivateTree(GameObject& root);  // Awake/OnEnable for everything now active
    void DeactivateTree(GameObject& root);
    void RefreshActive(GameObject& object, bool parentActive);
    void WakeComponent(Component& component);
    void EnableComponent(Component& component);
    void DisableComponent(Component& component);
    template <void (Component::*Callback)()>
    static void Call(Component& component);
    void QueueDestroy(Object& object);
    // Keeps the rule of destroying trees after `object` changed parent: under a destroying
    // parent it is destroyed with it; a destroying object that left its tree is released
    // on its own.
    void GuardDestroyingTree(GameObject& object);

    // Frame phases.
    void RunStarts();
    void RunFixedSteps();
    // One per-frame call of every started, active and enabled component, type by type.
    void RunPhase(RunMembersFunction ComponentTypeInfo::*phase);
    void EndFrame();
    void ReleaseDestroyed();
    void DestroyTree(GameObject& object);
    void DestroyComponent(Component& component);
    void ReleaseQueued();
    void UnregisterTree(GameObject& object);
    void PerformSceneLoad(int buildIndex);
    const SceneEntry* FindSceneEntry(int buildIndex) const;

    TimeState time_;
    Input input_;
    Random random_;
    Prefs prefs_;
    Resources resources_;
    Timers timers_;
    Tweens tweens_;
    std::function<void()> render_;
    double fixedAccumulator_ = 0.0;  // game time not yet covered by fixed steps
    int maxFixedSteps_;

    std::vector<Slot> slots_;
    std::vector<uint32_t> freeSlots_;
    // Before the objects: their components' memory is in the types' pools.
    std::vector<std::unique_ptr<ComponentType>> types_;  // in the order the world met them
    std::vector<ComponentType*> runOrder_;  // those with per-frame calls, in the order they run
    bool runOrderStale_ = false;            // a type came since: ordered in the start phase
    ComponentType transformType_;
    std::vector<GameObject*> roots_;
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Component*> startQueue_;
    std::vector<ObjectId> destroyQueue_;      // ids: an entry may be released before it is read
    std::vector<GameObject*> releaseRoots_;   // reused by ReleaseQueued
    std::vector<Transform*> releaseParents_;  // live parents that lose children
    int buildDepth_ = 0;

    std::vector<SceneEntry> scenes_;
    int activeScene_ = -1;
    int pendingScene_ = -1;
    std::function<bool()> sceneLoadGate_;
    struct ServiceEntry {
        const std::type_info* type;
        std::unique_ptr<WorldService> service;
    };
    std::vector<ServiceEntry> services_;  // in the order they were made
};

// Makes a world current for its scope, then restores the one that was (if still alive).
class WorldScope {
public:
    explicit WorldScope(World& world);
    ~WorldScope();
    WorldScope(const WorldScope&) = delete;
    WorldScope& operator=(const WorldScope&) = delete;

private:
    World* previous_;
};

template <class T>
T* World::FindService() const {
    for (const ServiceEntry& entry : services_) {
        if (*entry.type == typeid(T)) {
            return static_cast<T*>(entry.service.get());
        }
    }
    return nullptr;
}

template <class T>
T& World::Service() {
    static_assert(std::is_base_of_v<WorldService, T>);
    if (T* found = FindService<T>()) {
        return *found;
    }
    auto made = std::make_unique<T>(*this);  // may make the services it needs first
    T& service = *made;
    services_.push_back({&typeid(T), std::move(made)});
    return service;
}

template <class T>
T* World::FindObjectOfType() const {
    T* best = nullptr;
    uint32_t bestSerial = UINT32_MAX;
    for (const auto& type : types_) {
        // Every component of a type record has that type: the first live one decides.
        for (Component* c : type->All()) {
            if (c->IsDestroying() || !c->GetGameObject().ActiveInHierarchy()) {
                continue;
            }
            T* match = dynamic_cast<T*>(c);
            if (match && c->InstanceId() < bestSerial) {
                best = match;
                bestSerial = c->InstanceId();
            }
            break;
        }
    }
    return best;
}

template <class T>
std::vector<T*> World::FindObjectsOfType() const {
    std::vector<T*> found;
    for (const auto& type : types_) {
        for (Component* c : type->All()) {
            if (c->IsDestroying() || !c->GetGameObject().ActiveInHierarchy()) {
                continue;
            }
            T* match = dynamic_cast<T*>(c);
            if (!match) {
                break;
            }
            found.push_back(match);
        }
    }
    std::sort(found.begin(), found.end(),
              [](T* a, T* b) { return a->InstanceId() < b->InstanceId(); });
    return found;
}

}  // namespace engine
