#pragma once
// An agent of the world's navigation crowd: walks its object over the navigation mesh to a
// destination, avoiding other agents, and turns it towards its motion. It joins the crowd
// while enabled and a mesh exists (at the point of the mesh nearest to it); off the mesh, a
// destination is only stored. Its transform set by code is honoured as a move: the agent goes
// to the mesh point there and walks on to its destination (one off the mesh is an error, and
// the agent stays where it was); Warp moves it and also ends its walk.

#include "engine/core/Component.h"
#include "engine/core/HandlePool.h"
#include "engine/math/Vector.h"

namespace engine {

class NavMeshWorld;

class NavMeshAgent : public Component {
public:
    // The point it walks to: the nearest point on the mesh to the one set.
    Vector3 Destination() const { return destination_; }
    void SetDestination(Vector3 destination);

    float Speed() const { return speed_; }
    void SetSpeed(float speed);
    float Acceleration() const { return acceleration_; }
    void SetAcceleration(float acceleration);
    float AngularSpeed() const { return angularSpeed_; }  // degrees per second
    void SetAngularSpeed(float degreesPerSecond) { angularSpeed_ = degreesPerSecond; }
    float StoppingDistance() const { return stoppingDistance_; }
    void SetStoppingDistance(float distance) { stoppingDistance_ = distance; }
    float Radius() const { return radius_; }
    void SetRadius(float radius);
    float Height() const { return height_; }
    void SetHeight(float height);

    // Where its path ends: the destination, or the reachable point nearest to it when the
    // destination lies on a part of the mesh it cannot walk to.
    Vector3 PathEndPosition() const { return pathEnd_; }
    // Along the path still to walk to its end (PathEndPosition), so near 0 once the agent is as
    // close as it can come; 0 without a destination. Straight there while the path is planned.
    float RemainingDistance() const;
    // A stopped agent brakes and keeps its destination until it is started again.
    bool IsStopped() const { return stopped_; }
    void SetIsStopped(bool stopped);
    Vector3 Velocity() const;
    bool IsOnNavMesh() const;
    // Places the agent at rest, without a destination, at the mesh point nearest `position`
    // within two radii across and a height up or down (of the mesh's agent settings). False,
    // with an error and nothing changed, when no mesh point is that near or there is no mesh.
    bool Warp(Vector3 position);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class NavMeshWorld;
    void JoinNavMesh();
    void CrowdMoved(Vector3 position, Vector3 velocity, float deltaTime);
    void TakeMovedTransform();  // before the crowd moves: where code put the transform
    void RequestDestination();
    void PushParams();
    void UpdateWallAvoidance();

    NavMeshWorld* navigation_ = nullptr;  // the world's service: it outlives every component
    PoolHandle handle_;
    Vector3 requested_{0.f};    // as last set
    Vector3 destination_{0.f};  // the point of the mesh it stands for
    Vector3 pathEnd_{0.f};      // the destination, or the reachable point nearest to it
    Vector3 placed_{0.f};       // the position the crowd last gave the transform
    bool hasDestination_ = false;
    bool arrived_ = false;  // within the stopping distance: halted until a new destination
    bool stopped_ = false;
    bool avoidWalls_ = true;  // off on the last stretch, so that a wall at its end lets it arrive
    float speed_ = 3.5f;
    float acceleration_ = 8.f;
    float angularSpeed_ = 120.f;
    float stoppingDistance_ = 0.f;
    float radius_ = 0.5f;
    float height_ = 2.f;
};

}  // namespace engine
