/*
 * Keeps a component's transform and its agent in the navigation crowd in step. Settings and
 * destinations are stored here first and passed on only while the handle names a live agent, so
 * they can be set at other times and take effect on joining. The crowd reports each move through
 * CrowdMoved, which writes the transform, decides on braking and turns the object. placed_ holds
 * the position last agreed with the crowd, and TakeMovedTransform compares the transform with it
 * to notice moves made by other code.
 */
#include "engine/navigation/NavMeshAgent.h"

#include <cstdio>
#include <string>

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/log/Debug.h"
#include "engine/math/Quat.h"
#include "engine/navigation/NavMeshWorld.h"

namespace engine {
namespace {

constexpr float kMovedByCode = 1e-3f;  // farther than rounding takes a transform's position

std::string ToString(Vector3 v) {
    char text[64];
    std::snprintf(text, sizeof text, "(%g, %g, %g)", v.x, v.y, v.z);
    return text;
}

}  // namespace

void NavMeshAgent::Awake() {
    navigation_ = &World::Current().Service<NavMeshWorld>();
}

void NavMeshAgent::OnEnable() {
    JoinNavMesh();
}

void NavMeshAgent::OnDisable() {
    navigation_->RemoveAgent(handle_);
    handle_ = {};
}

void NavMeshAgent::JoinNavMesh() {
    if (!navigation_) {
        return;  // not awake yet: it joins when it is enabled
    }
    // Removing the old agent first lets a repeated call replace it rather than leave two in the
    // crowd.
    navigation_->RemoveAgent(handle_);
    placed_ = GetTransform().Position();
    // AddAgent is given no wall flag below, so the cached one restarts at its initial value.
    avoidWalls_ = true;
    handle_ = navigation_->AddAgent(*this, placed_, {radius_, height_, speed_, acceleration_});
    if (handle_ && hasDestination_) {
        RequestDestination();
    }
}

bool NavMeshAgent::IsOnNavMesh() const {
    return navigation_ && navigation_->HasAgent(handle_);
}

void NavMeshAgent::SetDestination(Vector3 destination) {
    // Compared with the point as it was set, since destination_ may have been shifted onto the
    // mesh and would then differ on each call.
    if (hasDestination_ && destination == requested_) {
        return;  // set every frame to the same point: the path stays
    }
    requested_ = destination_ = destination;
    hasDestination_ = true;
    RequestDestination();
}

void NavMeshAgent::RequestDestination() {
    arrived_ = false;
    pathEnd_ = destination_;
    if (!IsOnNavMesh()) {
        return;
    }
    Vector3 onMesh;
    // If no target is found, destination_ and pathEnd_ keep the point as it was set.
    if (navigation_->SetAgentTarget(handle_, requested_, onMesh)) {
        destination_ = pathEnd_ = onMesh;
    }
    // Setting a target must not set a stopped agent walking, so it is halted again.
    if (stopped_) {
        navigation_->HaltAgent(handle_);
    }
}

void NavMeshAgent::SetIsStopped(bool stopped) {
    if (stopped == stopped_) {
        return;
    }
    stopped_ = stopped;
    if (stopped_) {
        if (IsOnNavMesh()) {
            navigation_->HaltAgent(handle_);
        }
    } else if (hasDestination_) {
        // The halt is undone by asking for the path afresh, which also clears arrived_ so that the
        // stopping distance is checked again.
        RequestDestination();
    }
}

float NavMeshAgent::RemainingDistance() const {
    if (!hasDestination_) {
        return 0.f;
    }
    return IsOnNavMesh() ? navigation_->AgentPathDistance(handle_, pathEnd_)
                         : glm::distance(GetTransform().Position(), pathEnd_);
}

bool NavMeshAgent::Warp(Vector3 position) {
    // Before Awake there is no cached service, so the current world's is used.
    const NavMeshWorld& navigation = navigation_ ? *navigation_ : NavMeshWorld::Current();
    if (!navigation.HasMesh()) {
        Debug::LogError("NavMeshAgent.Warp: there is no navigation mesh to place the agent on",
                        this);
        return false;
    }
    Vector3 onMesh;
    const bool placed = IsOnNavMesh() ? navigation_->WarpAgent(handle_, position, onMesh)
                                      : navigation.NearbyPoint(position, onMesh);
    if (!placed) {
        Debug::LogError("NavMeshAgent.Warp: " + ToString(position) +
                            " is not on or near the navigation mesh; the agent stays",
                        this);
        return false;
    }
    GetTransform().SetPosition(onMesh);
    // With placed_ equal to the new position, TakeMovedTransform does not take the warp for a move
    // by other code.
    placed_ = requested_ = destination_ = pathEnd_ = onMesh;
    hasDestination_ = arrived_ = false;
    UpdateWallAvoidance();
    return true;
}

void NavMeshAgent::TakeMovedTransform() {
    const Vector3 position = GetTransform().Position();
    if (glm::distance(position, placed_) < kMovedByCode) {
        return;
    }
    // The mesh point found goes straight into placed_. Unlike Warp, this keeps the destination.
    if (navigation_->WarpAgent(handle_, position, placed_)) {
        if (hasDestination_) {
            RequestDestination();  // on from the new place
        }
        return;
    }
    // The crowd puts the transform back where the agent is.
    Debug::LogError("NavMeshAgent: its transform was moved to " + ToString(position) +
                        ", which is not on or near the navigation mesh; the agent stays",
                    this);
}

Vector3 NavMeshAgent::Velocity() const {
    return IsOnNavMesh() ? navigation_->AgentVelocity(handle_) : Vector3(0.f);
}

void NavMeshAgent::SetSpeed(float speed) {
    speed_ = speed;
    PushParams();
}
void NavMeshAgent::SetAcceleration(float acceleration) {
    acceleration_ = acceleration;
    PushParams();
}
void NavMeshAgent::SetRadius(float radius) {
    radius_ = radius;
    PushParams();
}
void NavMeshAgent::SetHeight(float height) {
    height_ = height;
    PushParams();
}

void NavMeshAgent::PushParams() {
    if (IsOnNavMesh()) {
        navigation_->SetAgentParams(handle_,
                                    {radius_, height_, speed_, acceleration_, avoidWalls_});
    }
}

void NavMeshAgent::UpdateWallAvoidance() {
    // Near its end the crowd's avoidance would keep it a little off an end at a wall (on the
    // rim of the mesh), for ever; collisions with other agents are still resolved.
    const bool avoidWalls = !hasDestination_ || RemainingDistance() >= radius_;
    // This runs on each crowd move, so parameters are pushed only when the flag flips. With radius
    // 0.5 that is when the remaining distance crosses 0.5.
    if (avoidWalls != avoidWalls_) {
        avoidWalls_ = avoidWalls;
        PushParams();
    }
}

void NavMeshAgent::CrowdMoved(Vector3 position, Vector3 velocity, float deltaTime) {
    Transform& transform = GetTransform();
    transform.SetPosition(position);
    placed_ = position;
    // Refreshed before the distance checks below, which measure to pathEnd_.
    navigation_->AgentPathEnd(handle_, pathEnd_);
    UpdateWallAvoidance();
    // Braking starts early enough to come to rest at the stopping distance.
    const float brakingDistance = glm::dot(velocity, velocity) / (2.f * acceleration_);
    // At speed 3.5 and acceleration 8 braking takes 12.25 / 16, about 0.77, so a stopping distance
    // of 1 halts the agent with about 1.77 to go. A stopping distance of 0 skips this and lets it
    // walk to the path's end. arrived_ keeps the halt from being repeated.
    if (hasDestination_ && !arrived_ && !stopped_ && stoppingDistance_ > 0.f &&
        RemainingDistance() <= stoppingDistance_ + brakingDistance) {
        arrived_ = true;
        navigation_->HaltAgent(handle_);
    }
    // Dropping the vertical part keeps the object upright on slopes. Below a speed of 0.001 the
    // direction means little, so the rotation is left alone.
    const Vector3 flat(velocity.x, 0.f, velocity.z);
    if (glm::dot(flat, flat) > 1e-6f) {
        const Quaternion facing = Quat::LookRotation(flat);
        transform.SetRotation(
            Quat::RotateTowards(transform.Rotation(), facing, angularSpeed_ * deltaTime));
    }
}

}  // namespace engine
