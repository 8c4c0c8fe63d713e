/*
 * Asks the current world for its NavMeshWorld when constructed, discarding the returned reference.
 */
#include "engine/navigation/NavMeshStatic.h"

#include "engine/core/World.h"
#include "engine/navigation/NavMeshWorld.h"

namespace engine {

NavMeshStatic::NavMeshStatic() {
    World::Current().Service<NavMeshWorld>();
}

}  // namespace engine
