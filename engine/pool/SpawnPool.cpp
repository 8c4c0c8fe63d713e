/*
 * Recycles template instances through one group per template name, each with a spawned and a
 * despawned list. Take moves an instance from the waiting list, or a new one, to the spawned list;
 * Despawn moves it back and parks it inactive under the pool's object. Both Spawn overloads finish
 * what Take prepared and activate last. The lists hold handles, so instances destroyed elsewhere
 * are weeded out before Take or Preload relies on the lists.
 */
#include "engine/pool/SpawnPool.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "engine/pool/PoolManager.h"

namespace engine {
namespace {

bool Contains(const std::vector<Ref<GameObject>>& list, const GameObject& instance) {
    return std::any_of(list.begin(), list.end(),
                       [&](const Ref<GameObject>& entry) { return entry.Id() == instance.Id(); });
}

int CountLive(const std::vector<Ref<GameObject>>& list) {
    return static_cast<int>(
        std::count_if(list.begin(), list.end(), [](const Ref<GameObject>& e) { return bool(e); }));
}

// An instance that still resolves but is being destroyed goes too, since it must not be handed out
// again. The empty test comes first because entry-> needs an object.
void DropDead(std::vector<Ref<GameObject>>& list) {
    std::erase_if(list,
                  [](const Ref<GameObject>& entry) { return !entry || entry->IsDestroying(); });
}

}  // namespace

void SpawnPool::Awake() {
    // The name is settled before Add, which compares it with the pools already listed.
    if (poolName_.empty()) {
        poolName_ = GetGameObject().Name();
    }
    PoolManager::Add(*this);
}

void SpawnPool::OnDestroy() {
    PoolManager::Remove(*this);
}

GameObject& SpawnPool::Spawn(const Template& source, Transform* parent) {
    GameObject& instance = Take(source, parent);
    instance.SetActive(true);
    return instance;
}

GameObject& SpawnPool::Spawn(const Template& source, Vector3 position, Quaternion rotation,
                             Transform* parent) {
    GameObject& instance = Take(source, parent);
    // Set after Take has chosen the parent, because re-parenting with local values kept would move
    // the instance. A reused instance is still inactive here, so its OnEnable sees the final
    // placement.
    instance.GetTransform().SetPosition(position);
    instance.GetTransform().SetRotation(rotation);
    instance.SetActive(true);
    return instance;
}

GameObject& SpawnPool::Take(const Template& source, Transform* parent) {
    if (!source) {
        throw std::invalid_argument("SpawnPool " + poolName_ + " cannot spawn an empty template");
    }
    Group& group = GroupFor(source);
    // After this cleanup the back of the waiting list is known to resolve, which the unchecked
    // Get() below depends on.
    DropDead(group.spawned);
    DropDead(group.despawned);
    Transform& target = parent ? *parent : GetTransform();
    GameObject* instance = nullptr;
    if (group.despawned.empty()) {
        instance = &Instantiate(source, group, target);
    } else {
        instance = group.despawned.back().Get();
        group.despawned.pop_back();
        Transform& transform = instance->GetTransform();
        // The parent changes first, then the local placement is restored, so nothing the previous
        // user did to position, rotation or scale carries over.
        transform.SetParent(&target, false);
        transform.SetLocalPosition(group.built.localPosition);
        transform.SetLocalRotation(group.built.localRotation);
        transform.SetLocalScale(group.built.localScale);
    }
    group.spawned.push_back(instance);
    return *instance;
}

bool SpawnPool::Despawn(GameObject& instance) {
    for (Group& group : groups_) {
        auto spawned =
            std::find_if(group.spawned.begin(), group.spawned.end(),
                         [&](const Ref<GameObject>& e) { return e.Id() == instance.Id(); });
        if (spawned == group.spawned.end()) {
            continue;
        }
        // Both lists are settled before Park triggers OnDisable, so a component that asks the pool
        // from there already finds the instance given back.
        group.spawned.erase(spawned);
        group.despawned.push_back(&instance);
        Park(instance);
        return true;
    }
    // Reached when no spawned list holds the instance. The waiting lists are searched only to word
    // the error: a second despawn or a foreign object.
    const bool waiting = std::any_of(groups_.begin(), groups_.end(), [&](const Group& group) {
        return Contains(group.despawned, instance);
    });
    Debug::LogError(
        "SpawnPool " + poolName_ + " cannot despawn " + instance.Name() +
            (waiting ? ": it was already despawned" : ": it was not spawned by this pool"),
        this);
    return false;
}

void SpawnPool::Preload(const Template& source, int count) {
    if (!source) {
        throw std::invalid_argument("SpawnPool " + poolName_ + " cannot preload an empty template");
    }
    Group& group = GroupFor(source);
    DropDead(group.spawned);
    DropDead(group.despawned);
    // Room for every instance on either list, so spawning and despawning them allocates nothing.
    group.spawned.reserve(static_cast<size_t>(count));
    group.despawned.reserve(static_cast<size_t>(count));
    GetTransform().ReserveChildren(count);
    // Marks where the new instances begin, so the reversal below leaves older waiting ones in
    // place. If A, B and C are made, the tail becomes C, B, A and A goes out first.
    const size_t firstNew = group.despawned.size();
    // Spawned instances count too: with 2 spawned and 1 waiting, a count of 5 makes 2 more.
    while (static_cast<int>(group.spawned.size() + group.despawned.size()) < count) {
        GameObject& instance = Instantiate(source, group, GetTransform());
        group.despawned.push_back(&instance);
        Park(instance);
    }
    // Spawning takes from the back: the new ones go out in the order they were made.
    std::reverse(group.despawned.begin() + static_cast<std::ptrdiff_t>(firstNew),
                 group.despawned.end());
}

bool SpawnPool::IsSpawned(const GameObject& instance) const {
    return std::any_of(groups_.begin(), groups_.end(),
                       [&](const Group& group) { return Contains(group.spawned, instance); });
}

// Looks the group up without creating one, so a template the pool has not seen counts as 0.
int SpawnPool::SpawnedCount(const Template& source) const {
    const int index = GroupIndex(source);
    return index < 0 ? 0 : CountLive(groups_[index].spawned);
}

int SpawnPool::DespawnedCount(const Template& source) const {
    const int index = GroupIndex(source);
    return index < 0 ? 0 : CountLive(groups_[index].despawned);
}

// The reference points into groups_ and holds only until another group is added, since push_back
// may move them.
SpawnPool::Group& SpawnPool::GroupFor(const Template& source) {
    const int index = GroupIndex(source);
    if (index >= 0) {
        return groups_[index];
    }
    groups_.push_back({source.Name(), {}, {}, {}});
    return groups_.back();
}

int SpawnPool::GroupIndex(const Template& source) const {
    for (size_t i = 0; i < groups_.size(); ++i) {
        if (groups_[i].templateName == source.Name()) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

GameObject& SpawnPool::Instantiate(const Template& source, Group& group, Transform& parent) {
    GameObject& instance = source.Instantiate(&parent, false);
    const Transform& transform = instance.GetTransform();
    // Recorded before Park or a caller moves the instance; Take puts these values back on reuse.
    group.built = {transform.LocalPosition(), transform.LocalRotation(), transform.LocalScale()};
    return instance;
}

void SpawnPool::Park(GameObject& instance) {
    instance.SetActive(false);
    instance.GetTransform().SetParent(&GetTransform(), false);
}

}  // namespace engine
