#include "engine/pool/PoolManager.h"

#include <algorithm>
#include <vector>

#include "engine/core/World.h"
#include "engine/core/WorldService.h"
#include "engine/log/Debug.h"

namespace engine {
namespace {

// The pools of one world, as weak handles: a pool released without its OnDestroy never
// leaves a dangling entry.
struct PoolList : WorldService {
    explicit PoolList(World&) {}
    std::vector<Ref<SpawnPool>> entries;
};

std::vector<Ref<SpawnPool>>& Registry(World& world) {
    return world.Service<PoolList>().entries;
}

}  // namespace

Ref<SpawnPool> PoolManager::Pools(std::string_view poolName) {
    return Find(World::Current(), poolName);
}

Ref<SpawnPool> PoolManager::Find(World& world, std::string_view poolName) {
    for (const Ref<SpawnPool>& entry : Registry(world)) {
        SpawnPool* pool = entry.Get();
        if (pool && !pool->IsDestroying() && pool->PoolName() == poolName) {
            return entry;
        }
    }
    return {};
}

void PoolManager::Add(SpawnPool& pool) {
    if (Find(pool.GetWorld(), pool.PoolName())) {
        Debug::LogError(
            "A SpawnPool named " + pool.PoolName() + " already exists; lookups find the first one",
            &pool);
    }
    auto& pools = Registry(pool.GetWorld());
    std::erase_if(pools, [](const Ref<SpawnPool>& entry) { return !entry; });
    pools.push_back(&pool);
}

void PoolManager::Remove(SpawnPool& pool) {
    std::erase_if(Registry(pool.GetWorld()),
                  [&](const Ref<SpawnPool>& entry) { return entry.Id() == pool.Id(); });
}

}  // namespace engine
