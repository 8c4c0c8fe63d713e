/*
 * Turns collected scene geometry into a Detour mesh, a query and a crowd, then runs agents on
 * them. Build makes all three or leaves none, and afterwards lets enabled agents join; AfterUpdate
 * takes in moved transforms, steps the crowd once and passes positions and velocities back. A
 * PoolHandle leads to an AgentSlot, whose crowd index addresses Detour, while byCrowdIndex_ leads
 * from that index back to the handle. AddAgent and RemoveAgent change both tables together, and
 * Clear empties them along with the crowd.
 */
#include "engine/navigation/NavMeshWorld.h"

#include <DetourCommon.h>
#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <cmath>

#include "engine/core/World.h"
#include "engine/log/Debug.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshStatic.h"

namespace engine {
namespace {

// Size of the query's node pool, which bounds how many nodes one search can hold.
constexpr int kQueryNodes = 2048;

dtCrowdAgentParams CrowdParams(const NavMeshWorld::AgentParams& params) {
    dtCrowdAgentParams crowd{};
    crowd.radius = params.radius;
    crowd.height = params.height;
    crowd.maxAcceleration = params.acceleration;
    crowd.maxSpeed = params.speed;
    // Both ranges grow with the radius: at 0.5, neighbours and walls count within 6 units and the
    // path is optimised within 15.
    crowd.collisionQueryRange = params.radius * 12.f;
    crowd.pathOptimizationRange = params.radius * 30.f;
    crowd.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO |
                        DT_CROWD_SEPARATION;
    if (params.avoidWalls) {  // avoidance steers round walls and agents alike
        crowd.updateFlags |= DT_CROWD_OBSTACLE_AVOIDANCE;
    }
    crowd.obstacleAvoidanceType = 3;  // the finest of Detour's default avoidance settings
    crowd.separationWeight = 2.f;
    return crowd;
}

Vector3 ToVector(const float* v) {
    return {v[0], v[1], v[2]};
}

// The polygon nearest to `point` within `extents` of it, and its point nearest to `point`; 0
// when none is that near.
dtPolyRef FindPoly(const dtNavMeshQuery& query, Vector3 point, Vector3 extents, Vector3& onMesh) {
    // The default filter wants at least one polygon flag set, so a polygon built without flags is
    // not found.
    const dtQueryFilter filter;
    dtPolyRef poly = 0;
    float nearest[3];
    if (dtStatusFailed(query.findNearestPoly(&point.x, &extents.x, &filter, &poly, nearest))) {
        return 0;
    }
    // Detour reports success even when nothing is near, with `poly` left 0 and `nearest` unset, so
    // onMesh then keeps its old value.
    if (poly != 0) {
        onMesh = ToVector(nearest);
    }
    return poly;
}

}  // namespace

// Detour creates crowds and queries through its own allocator, so a plain delete would not match;
// these deleters hand them back.
void NavMeshWorld::CrowdDeleter::operator()(dtCrowd* crowd) const {
    dtFreeCrowd(crowd);
}
void NavMeshWorld::QueryDeleter::operator()(dtNavMeshQuery* query) const {
    dtFreeNavMeshQuery(query);
}

NavMeshWorld::NavMeshWorld(World& world) : world_(world) {}
NavMeshWorld::~NavMeshWorld() = default;

NavMeshWorld& NavMeshWorld::Current() {
    return World::Current().Service<NavMeshWorld>();
}

// The crowd and the query point into the mesh, so they go before it.
void NavMeshWorld::Clear() {
    agents_.Clear();
    byCrowdIndex_.clear();
    crowd_.reset();
    query_.reset();
    mesh_.reset();
}

bool NavMeshWorld::Build() {
    Clear();
    const NavMeshGeometry geometry = NavMeshGeometry::Collect(world_);
    std::string error;
    mesh_ = BuildNavMesh(geometry, settings_, error);
    if (!mesh_) {
        Debug::LogError("Navigation mesh not built: " + error);
        return false;
    }
    // NearestPoint needs these bounds to make its wide search reach across the mesh.
    meshMin_ = geometry.min;
    meshMax_ = geometry.max;
    query_.reset(dtAllocNavMeshQuery());
    crowd_.reset(dtAllocCrowd());
    // The tests run left to right and stop at the first failure, so a null query or crowd is not
    // used. The crowd is told the largest radius to expect: four times the settings' radius, so 2
    // for 0.5.
    if (!query_ || dtStatusFailed(query_->init(mesh_.get(), kQueryNodes)) || !crowd_ ||
        !crowd_->init(settings_.maxAgents, settings_.agentRadius * 4.f, mesh_.get())) {
        Debug::LogError("Navigation mesh not built: could not make its query or crowd");
        Clear();
        return false;
    }
    const auto count = static_cast<size_t>(settings_.maxAgents);
    agents_.Reserve(count);
    // One element for each crowd slot, so AddAgent can use the index the crowd returns without
    // growing the vector.
    byCrowdIndex_.assign(count, PoolHandle{});
    // Clear made earlier handles stale, so agents have to join anew. This comes last because
    // AddAgent needs the crowd and a sized byCrowdIndex_.
    for (NavMeshAgent* agent : world_.FindObjectsOfType<NavMeshAgent>()) {
        if (agent->IsActiveAndEnabled()) {
            agent->JoinNavMesh();
        }
    }
    return true;
}

void NavMeshWorld::SceneBuilt() {
    // A scene without such a component gets no build attempt, and so no logged error.
    if (!world_.FindObjectsOfType<NavMeshStatic>().empty()) {
        Build();
    }
}

void NavMeshWorld::SceneUnloaded() {
    Clear();
    settings_ = {};
}

Vector3 NavMeshWorld::NearExtents() const {
    // Half extents, reaching this far to either side of the point: radius 0.5 and height 2 give
    // {1, 2, 1}.
    return {settings_.agentRadius * 2.f, settings_.agentHeight, settings_.agentRadius * 2.f};
}

bool NavMeshWorld::NearbyPoint(Vector3 point, Vector3& onMesh) const {
    return query_ && FindPoly(*query_, point, NearExtents(), onMesh) != 0;
}

bool NavMeshWorld::NearestPoint(Vector3 point, Vector3& onMesh) const {
    if (!query_) {
        return false;
    }
    // Near first (cheap), then as far as the whole mesh: a point off the mesh goes to the
    // nearest point on it.
    const Vector3 centre = (meshMin_ + meshMax_) * 0.5f;
    // Half the bounds plus the distance to their centre makes the search box cover the mesh. With
    // x from 0 to 10 and a point at 25 that is 5 + 20 + 1 = 26, reaching back to -1.
    const Vector3 farExtents = (meshMax_ - meshMin_) * 0.5f + glm::abs(point - centre) + 1.f;
    return NearbyPoint(point, onMesh) || FindPoly(*query_, point, farExtents, onMesh) != 0;
}

int NavMeshWorld::AgentCount() const {
    int count = 0;
    for (PoolHandle handle : byCrowdIndex_) {
        // A free crowd slot holds an empty handle, which finds no entry and adds 0.
        count += HasAgent(handle) ? 1 : 0;
    }
    return count;
}

PoolHandle NavMeshWorld::AddAgent(NavMeshAgent& agent, Vector3 position,
                                  const AgentParams& params) {
    Vector3 start;
    // The agent starts at the mesh point nearest to `position`, however far that is. Without a
    // crowd or such a point the caller gets an empty handle and nothing is logged.
    if (!crowd_ || !NearestPoint(position, start)) {
        return {};
    }
    const dtCrowdAgentParams crowdParams = CrowdParams(params);
    const int index = crowd_->addAgent(&start.x, &crowdParams);
    if (index < 0) {
        Debug::LogError("Navigation crowd is full (" + std::to_string(settings_.maxAgents) +
                            " agents); the agent stays off the mesh",
                        &agent);
        return {};
    }
    const PoolHandle handle = agents_.Add();
    AgentSlot& slot = *agents_.Get(handle);
    slot.crowdIndex = index;
    slot.owner = &agent;
    // Written together with the slot's crowdIndex, so that handle and index lead to each other
    // until RemoveAgent undoes both.
    byCrowdIndex_[static_cast<size_t>(index)] = handle;
    return handle;
}

void NavMeshWorld::RemoveAgent(PoolHandle handle) {
    // Read before the entry goes, since the index is lost with it. A stale handle gives -1, so a
    // second removal does nothing.
    const int index = CrowdIndex(handle);
    if (index < 0) {
        return;
    }
    crowd_->removeAgent(index);
    byCrowdIndex_[static_cast<size_t>(index)] = {};
    agents_.Remove(handle);
}

bool NavMeshWorld::HasAgent(PoolHandle handle) const {
    return agents_.Get(handle) != nullptr;
}

// Callers take -1 as "not on the mesh". A handle that still finds its entry implies a crowd and a
// query, because Clear drops them all together; that is why callers use both without a null test.
int NavMeshWorld::CrowdIndex(PoolHandle handle) const {
    const AgentSlot* slot = agents_.Get(handle);
    return slot ? slot->crowdIndex : -1;
}

const dtCrowdAgent* NavMeshWorld::CrowdAgent(PoolHandle handle) const {
    const int index = CrowdIndex(handle);
    return index < 0 ? nullptr : crowd_->getAgent(index);
}

void NavMeshWorld::SetAgentParams(PoolHandle handle, const AgentParams& params) {
    const int index = CrowdIndex(handle);
    if (index >= 0) {
        const dtCrowdAgentParams crowdParams = CrowdParams(params);
        crowd_->updateAgentParameters(index, &crowdParams);
    }
}

bool NavMeshWorld::SetAgentTarget(PoolHandle handle, Vector3 target, Vector3& onMesh) {
    const int index = CrowdIndex(handle);
    if (index < 0 || !NearestPoint(target, onMesh)) {
        return false;
    }
    Vector3 unused;
    // NearestPoint returns no polygon, which the crowd's request needs, so it is looked up again
    // in a tiny box round the point found.
    const dtPolyRef poly = FindPoly(*query_, onMesh, Vector3(0.1f), unused);  // on it already
    // This only files the request: the path is planned during later crowd updates, so AgentPathEnd
    // can still return false right after a true here.
    return poly != 0 && crowd_->requestMoveTarget(index, poly, &onMesh.x);
}

void NavMeshWorld::HaltAgent(PoolHandle handle) {
    const int index = CrowdIndex(handle);
    if (index >= 0) {
        const float zero[3] = {0.f, 0.f, 0.f};
        // Asking for zero velocity replaces the target, and the agent slows down within its
        // acceleration limit instead of stopping dead.
        crowd_->requestMoveVelocity(index, zero);
    }
}

bool NavMeshWorld::WarpAgent(PoolHandle handle, Vector3 position, Vector3& onMesh) {
    const int index = CrowdIndex(handle);
    // A stale handle skips the search and leaves by the same exit as a point with no mesh near it,
    // before the agent is touched.
    const dtPolyRef poly = index < 0 ? 0 : FindPoly(*query_, position, NearExtents(), onMesh);
    if (poly == 0) {
        return false;
    }
    crowd_->resetMoveTarget(index);
    // As the crowd sets up a new agent: a corridor at the new place, nothing planned or moving.
    dtCrowdAgent& agent = *crowd_->getEditableAgent(index);
    agent.corridor.reset(poly, &onMesh.x);
    // Walls, neighbours and corners gathered round the old place would otherwise steer the agent
    // at the new one.
    agent.boundary.reset();
    agent.partial = false;
    agent.topologyOptTime = 0.f;
    agent.nneis = 0;
    agent.ncorners = 0;
    agent.desiredSpeed = 0.f;
    agent.state = DT_CROWDAGENT_STATE_WALKING;
    dtVcopy(agent.npos, &onMesh.x);
    // The crowd works out the next velocity from the current one, so a leftover here would carry
    // the agent onwards from where it was placed.
    dtVset(agent.disp, 0.f, 0.f, 0.f);
    dtVset(agent.dvel, 0.f, 0.f, 0.f);
    dtVset(agent.nvel, 0.f, 0.f, 0.f);
    dtVset(agent.vel, 0.f, 0.f, 0.f);
    return true;
}

Vector3 NavMeshWorld::AgentVelocity(PoolHandle handle) const {
    const dtCrowdAgent* agent = CrowdAgent(handle);
    return agent ? ToVector(agent->vel) : Vector3(0.f);
}

bool NavMeshWorld::AgentPathEnd(PoolHandle handle, Vector3& end) const {
    const dtCrowdAgent* agent = CrowdAgent(handle);
    // A request still waiting, a failed one and a halted agent are all in other target states, so
    // they give false.
    if (!agent || agent->targetState != DT_CROWDAGENT_TARGET_VALID) {
        return false;
    }
    end = ToVector(agent->corridor.getTarget());
    return true;
}

float NavMeshWorld::AgentPathDistance(PoolHandle handle, Vector3 end) const {
    const dtCrowdAgent* agent = CrowdAgent(handle);
    if (!agent) {
        return 0.f;
    }
    Vector3 from = ToVector(agent->npos);
    if (agent->targetState != DT_CROWDAGENT_TARGET_VALID || agent->ncorners == 0) {
        return glm::distance(from, end);
    }
    float distance = 0.f;
    // Adds the legs from corner to corner. On a line from 0 with corners at 3 and 5 and the end at
    // 9, the loop gives 3 + 2, and the step after it adds 4, for 9 in all.
    for (int i = 0; i < agent->ncorners; ++i) {
        const Vector3 corner = ToVector(&agent->cornerVerts[i * 3]);
        distance += glm::distance(from, corner);
        from = corner;
    }
    // The flag marks a last corner that is the path's end. Without it the rest is taken as a
    // straight line, however the path may bend there.
    if (!(agent->cornerFlags[agent->ncorners - 1] & DT_STRAIGHTPATH_END)) {
        distance += glm::distance(from, end);  // beyond the corners the crowd looks ahead to
    }
    return distance;
}

template <typename Visit>
void NavMeshWorld::ForEachAgent(Visit visit) {
    // Walks the crowd indices, not the pool, so a RemoveAgent inside the loop just empties the
    // current element and the walk goes on undisturbed.
    for (size_t index = 0; index < byCrowdIndex_.size(); ++index) {
        const PoolHandle handle = byCrowdIndex_[index];
        const AgentSlot* slot = agents_.Get(handle);
        if (!slot) {
            continue;
        }
        NavMeshAgent* owner = slot->owner.Get();
        if (!owner) {  // released without leaving: its slot is freed, nothing is called
            RemoveAgent(handle);
            continue;
        }
        if (!owner->IsDestroying()) {  // one destroying leaves in its OnDisable, at frame end
            visit(*owner, static_cast<int>(index));
        }
    }
}

void NavMeshWorld::AfterUpdate(float deltaTime) {
    // With no time passed nothing is exchanged either; transforms moved by code wait for the next
    // call that has some.
    if (!crowd_ || deltaTime <= 0.f) {
        return;
    }
    // Comes before the step, so that the crowd moves on from the places agents were put at, not
    // from their old ones.
    ForEachAgent([](NavMeshAgent& agent, int) { agent.TakeMovedTransform(); });
    crowd_->update(deltaTime, nullptr);
    // A fresh walk, so an agent that left or began to be destroyed since the first one is not
    // called.
    ForEachAgent([this, deltaTime](NavMeshAgent& agent, int index) {
        const dtCrowdAgent& moved = *crowd_->getAgent(index);
        agent.CrowdMoved(ToVector(moved.npos), ToVector(moved.vel), deltaTime);
    });
}

}  // namespace engine
