#pragma once
// A pool of template instances, found by name through PoolManager. Spawning reuses an
// instance that was given back (re-parented, placed, re-activated: its components get
// OnEnable, not Awake) and instantiates the template only when none is waiting. Despawning
// deactivates an instance and keeps it under the pool's object for the next spawn. Instances
// keep their component state between uses; components reset themselves in OnEnable.
//
// Templates are told apart by name. A spawned instance that someone destroys simply leaves
// the pool. Main thread only.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/math/Vector.h"

namespace engine {

class GameObject;
class Transform;

class SpawnPool : public Component {
public:
    // An empty name takes the object's name when the pool wakes.
    explicit SpawnPool(std::string poolName = {}) : poolName_(std::move(poolName)) {}

    const std::string& PoolName() const { return poolName_; }

    // An active instance under `parent` (the pool's object when nullptr), at the template's
    // built placement relative to that parent. Throws std::invalid_argument for an empty
    // template.
    GameObject& Spawn(const Template& source, Transform* parent = nullptr);
    // The same, placed at a world position and rotation before it is re-activated.
    GameObject& Spawn(const Template& source, Vector3 position, Quaternion rotation,
                      Transform* parent = nullptr);
    // Deactivates a spawned instance and keeps it for reuse. An object this pool did not
    // spawn, or one already given back, is refused with a logged error; returns false then.
    bool Despawn(GameObject& instance);
    // Instantiates until the pool holds `count` instances of the template; the new ones wake
    // (Awake, OnEnable) and are parked at once (OnDisable), ready for Spawn. Spawning and
    // despawning up to `count` of them allocates nothing afterwards.
    void Preload(const Template& source, int count);

    bool IsSpawned(const GameObject& instance) const;
    int SpawnedCount(const Template& source) const;
    int DespawnedCount(const Template& source) const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    struct Placement {
        Vector3 localPosition{0.f};
        Quaternion localRotation{1.f, 0.f, 0.f, 0.f};
        Vector3 localScale{1.f};
    };
    struct Group {
        std::string templateName;
        Placement built;  // how the template places a new instance
        std::vector<Ref<GameObject>> spawned;
        std::vector<Ref<GameObject>> despawned;
    };

    // A spawned instance placed under its parent; a reused one is still inactive.
    GameObject& Take(const Template& source, Transform* parent);
    Group& GroupFor(const Template& source);
    int GroupIndex(const Template& source) const;  // -1 when the pool has no such group
    GameObject& Instantiate(const Template& source, Group& group, Transform& parent);
    void Park(GameObject& instance);

    std::string poolName_;
    std::vector<Group> groups_;
};

}  // namespace engine
