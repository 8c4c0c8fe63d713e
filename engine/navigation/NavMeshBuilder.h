#pragma once
// Builds a Detour navigation mesh (one tile) from triangles with Recast.

#include <memory>
#include <string>

#include "engine/navigation/NavMeshGeometry.h"
#include "engine/navigation/NavMeshSettings.h"

class dtNavMesh;

namespace engine {

struct NavMeshDeleter {
    void operator()(dtNavMesh* mesh) const;
};
using NavMeshPtr = std::unique_ptr<dtNavMesh, NavMeshDeleter>;

// The mesh, or nullptr with `error` saying which step failed (no walkable surface is one).
NavMeshPtr BuildNavMesh(const NavMeshGeometry& geometry, const NavMeshSettings& settings,
                        std::string& error);

}  // namespace engine
