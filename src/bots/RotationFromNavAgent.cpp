/*
 * Turns the visual object part of the way towards the agent's destination on each update.
 */
#include "src/bots/RotationFromNavAgent.h"

#include "engine/math/Quat.h"

void RotationFromNavAgent::Start() {
    agent_ = GetComponent<engine::NavMeshAgent>();
}

void RotationFromNavAgent::Update() {
    const engine::Vector3 towards = agent_->Destination() - GetTransform().Position();
    // This near, the direction is too short to give a steady heading, so the last rotation stays.
    if (glm::length(towards) < 0.1f) {
        return;
    }
    engine::Transform& visual = rotationObject_->GetTransform();
    // A fixed step of 0.02 turns it by 0.3 of the remaining angle.
    visual.SetRotation(engine::Quat::Slerp(visual.Rotation(), engine::Quat::LookRotation(towards),
                                           engine::Time::FixedDeltaTime() * 15.f));
}
