#include "engine/navigation/NavMeshAgent.h"

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/Quat.h"
#include "engine/navigation/NavMeshWorld.h"

namespace engine {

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
    navigation_->RemoveAgent(handle_);
    handle_ = navigation_->AddAgent(*this, GetTransform().Position(),
                                    {radius_, height_, speed_, acceleration_});
    if (handle_ && hasDestination_) {
        RequestDestination();
    }
}

bool NavMeshAgent::IsOnNavMesh() const {
    return navigation_ && navigation_->HasAgent(handle_);
}

void NavMeshAgent::SetDestination(Vector3 destination) {
    if (hasDestination_ && destination == requested_) {
        return;  // set every frame to the same point: the path stays
    }
    requested_ = destination_ = destination;
    hasDestination_ = true;
    RequestDestination();
}

void NavMeshAgent::RequestDestination() {
    arrived_ = false;
    if (!IsOnNavMesh()) {
        return;
    }
    Vector3 onMesh;
    if (navigation_->SetAgentTarget(handle_, requested_, onMesh)) {
        destination_ = onMesh;
    }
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
        RequestDestination();
    }
}

float NavMeshAgent::RemainingDistance() const {
    if (!hasDestination_) {
        return 0.f;
    }
    return IsOnNavMesh() ? navigation_->AgentPathDistance(handle_, destination_)
                         : glm::distance(GetTransform().Position(), destination_);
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
        navigation_->SetAgentParams(handle_, {radius_, height_, speed_, acceleration_});
    }
}

void NavMeshAgent::CrowdMoved(Vector3 position, Vector3 velocity, float deltaTime) {
    Transform& transform = GetTransform();
    transform.SetPosition(position);
    // Braking starts early enough to come to rest at the stopping distance.
    const float brakingDistance = glm::dot(velocity, velocity) / (2.f * acceleration_);
    if (hasDestination_ && !arrived_ && !stopped_ && stoppingDistance_ > 0.f &&
        RemainingDistance() <= stoppingDistance_ + brakingDistance) {
        arrived_ = true;
        navigation_->HaltAgent(handle_);
    }
    const Vector3 flat(velocity.x, 0.f, velocity.z);
    if (glm::dot(flat, flat) > 1e-6f) {
        const Quaternion facing = Quat::LookRotation(flat);
        transform.SetRotation(
            Quat::RotateTowards(transform.Rotation(), facing, angularSpeed_ * deltaTime));
    }
}

}  // namespace engine
