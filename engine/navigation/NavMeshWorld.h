#pragma once
// The world's navigation: one Detour mesh and one crowd, built from the scene's NavMeshStatic
// geometry when the scene is built (or by Build), and freed when the scene is unloaded or the
// world ends. Agents are entries of a generational handle pool that map to crowd slots, so a
// stale agent handle (after a rebuild or a removal) never reaches a later agent; each entry
// holds a weak handle to its NavMeshAgent, so the crowd never calls a released component.
// Main thread only.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/HandlePool.h"
#include "engine/core/Ref.h"
#include "engine/core/WorldService.h"
#include "engine/math/Vector.h"
#include "engine/navigation/NavMeshBuilder.h"
#include "engine/navigation/NavMeshSettings.h"

class dtCrowd;
class dtNavMeshQuery;
struct dtCrowdAgent;

namespace engine {

class NavMeshAgent;
class World;

class NavMeshWorld : public WorldService {
public:
    explicit NavMeshWorld(World& world);
    ~NavMeshWorld() override;

    static NavMeshWorld& Current();  // of World::Current()

    // Used by the next build: a scene's builder sets them (an unload resets the defaults).
    void SetSettings(const NavMeshSettings& settings) { settings_ = settings; }
    const NavMeshSettings& Settings() const { return settings_; }

    // Builds from every active NavMeshStatic and puts every enabled agent on the new mesh.
    // No walkable surface: an error is logged, the old mesh is gone, and false is returned.
    bool Build();
    void Clear();  // frees the mesh and the crowd
    bool HasMesh() const { return mesh_ != nullptr; }
    // The point of the mesh nearest to `point` (anywhere on it); false without a mesh.
    bool NearestPoint(Vector3 point, Vector3& onMesh) const;
    // The same within an agent's reach (two radii across, a height up or down); false when
    // `point` is farther from the mesh, or without a mesh.
    bool NearbyPoint(Vector3 point, Vector3& onMesh) const;
    int AgentCount() const;  // agents on the mesh

    // ---- used by NavMeshAgent
    struct AgentParams {
        float radius, height, speed, acceleration;
        bool avoidWalls = true;  // off on the last stretch: a wall there would hold it off the end
    };
    PoolHandle AddAgent(NavMeshAgent& agent, Vector3 position, const AgentParams& params);
    void RemoveAgent(PoolHandle handle);
    bool HasAgent(PoolHandle handle) const;
    void SetAgentParams(PoolHandle handle, const AgentParams& params);
    // Moves towards the point of the mesh nearest to `target`, written to `onMesh`.
    bool SetAgentTarget(PoolHandle handle, Vector3 target, Vector3& onMesh);
    void HaltAgent(PoolHandle handle);
    // Places the agent at the mesh point near `position` (written to `onMesh`), without a
    // path or a speed; false, the agent unchanged, when no mesh point is near.
    bool WarpAgent(PoolHandle handle, Vector3 position, Vector3& onMesh);
    Vector3 AgentVelocity(PoolHandle handle) const;
    // Where the agent's planned path ends: its target, or the reachable point nearest to it
    // when the target cannot be reached. False while no path is planned.
    bool AgentPathEnd(PoolHandle handle, Vector3& end) const;
    // Along the agent's path corners to `end` (where its path ends); a straight line while no
    // path is planned.
    float AgentPathDistance(PoolHandle handle, Vector3 end) const;

    void SceneBuilt() override;
    void SceneUnloaded() override;
    void AfterUpdate(float deltaTime) override;  // the crowd moves, agents take their poses

private:
    struct CrowdDeleter {
        void operator()(dtCrowd* crowd) const;
    };
    struct QueryDeleter {
        void operator()(dtNavMeshQuery* query) const;
    };
    struct AgentSlot {
        int crowdIndex = -1;
        Ref<NavMeshAgent> owner;
    };

    template <typename Visit>
    void ForEachAgent(Visit visit);  // each live agent not being destroyed, with its crowd index
    Vector3 NearExtents() const;     // how near a point an agent's reach looks for the mesh
    const dtCrowdAgent* CrowdAgent(PoolHandle handle) const;
    int CrowdIndex(PoolHandle handle) const;

    World& world_;
    NavMeshSettings settings_;
    NavMeshPtr mesh_;
    Vector3 meshMin_{0.f}, meshMax_{0.f};  // the geometry's bounds, for far queries
    std::unique_ptr<dtNavMeshQuery, QueryDeleter> query_;
    std::unique_ptr<dtCrowd, CrowdDeleter> crowd_;
    HandlePool<AgentSlot> agents_;
    std::vector<PoolHandle> byCrowdIndex_;
};

}  // namespace engine
