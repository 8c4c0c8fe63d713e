#pragma once
// Finds spawn pools by name, each world its own. A pool is listed in its world from its Awake
// until its OnDestroy.

#include <string_view>

#include "engine/core/Ref.h"
#include "engine/pool/SpawnPool.h"

namespace engine {

class PoolManager {
public:
    // The first live pool of that name in the current world; an empty handle when none.
    static Ref<SpawnPool> Pools(std::string_view poolName);

private:
    friend class SpawnPool;
    static Ref<SpawnPool> Find(World& world, std::string_view poolName);
    static void Add(SpawnPool& pool);
    static void Remove(SpawnPool& pool);
};

}  // namespace engine
