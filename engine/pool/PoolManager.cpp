/*
 * Keeps one static list of pool handles in the order of registration, so a lookup by name gives
 * the earliest live match.
 */
#include "engine/pool/PoolManager.h"

#include <algorithm>
#include <vector>

#include "engine/log/Debug.h"

namespace engine {
namespace {

std::vector<Ref<SpawnPool>>& Registry() {
    static std::vector<Ref<SpawnPool>> pools;
    return pools;
}

}  // namespace

Ref<SpawnPool> PoolManager::Pools(std::string_view poolName) {
    for (const Ref<SpawnPool>& entry : Registry()) {
        SpawnPool* pool = entry.Get();
        if (pool && !pool->IsDestroying() && pool->PoolName() == poolName) {
            return entry;
        }
    }
    return {};
}

void PoolManager::Add(SpawnPool& pool) {
    if (Pools(pool.PoolName())) {
        Debug::LogError(
            "A SpawnPool named " + pool.PoolName() + " already exists; lookups find the first one",
            &pool);
    }
    auto& pools = Registry();
    // Handles that no longer resolve are dropped on each registration, so they do not pile up.
    std::erase_if(pools, [](const Ref<SpawnPool>& entry) { return !entry; });
    pools.push_back(&pool);
}

void PoolManager::Remove(SpawnPool& pool) {
    // Matched by id, so another pool of the same name stays listed.
    std::erase_if(Registry(), [&](const Ref<SpawnPool>& entry) { return entry.Id() == pool.Id(); });
}

}  // namespace engine
