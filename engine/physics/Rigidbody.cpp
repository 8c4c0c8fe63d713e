/*
 * Passes a body's settings and motion to its Bullet counterpart. Setting changes are stored in
 * fields, then announced to the BulletScene; motion calls look up the body's entry and act on the
 * Bullet body directly. Without an entry, velocities come from the stored fields, poses go through
 * the transform, and forces are logged and dropped.
 */
#include "engine/physics/Rigidbody.h"

#include <algorithm>
#include <string>

#include "engine/core/Engine.h"
#include "engine/log/Debug.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/BulletScene.h"

namespace engine {
namespace {

detail::BodyEntry* EntryOf(const Rigidbody& body) {
    // Null when no world is current or the scene holds no entry for this body, so callers must
    // check.
    return World::HasCurrent() ? detail::BulletScene::Of(body).Body(body) : nullptr;
}

// The body goes there in the next step (a kinematic one sweeping what is in its way); its
// transform follows after that step.
void MoveBodyTo(detail::BodyEntry& entry, const btTransform& objectPose) {
    // Bullet's pose sits at the body's own frame, not the object's origin: with an offset of (0,
    // 1, 0), an unrotated object sent to (5, 0, 0) puts the body at (5, 1, 0).
    entry.body->setWorldTransform(entry.BodyPose(objectPose));
    // The argument forces activation; without it Bullet ignores the call for a kinematic body.
    entry.body->activate(true);
    entry.hasKinematicTarget = entry.owner->IsKinematic();
}

// A force or torque needs a body in the simulation; a kinematic one takes none, as documented.
detail::BodyEntry* BodyForForces(const Rigidbody& body, const char* operation) {
    detail::BodyEntry* entry = EntryOf(body);
    if (!entry) {
        Debug::LogError(std::string("Rigidbody.") + operation + " on '" +
                            body.GetGameObject().Name() +
                            "': the body is not simulated (disabled, inactive, or a second "
                            "Rigidbody on its object); nothing is applied",
                        &body);
        return nullptr;
    }
    // Null here too, but unlogged, so callers treat both cases alike.
    return body.IsKinematic() ? nullptr : entry;
}

float Finite(float value, float otherwise) {
    // Only NaN differs from itself. Infinities pass through, and the callers' clamps bring them
    // into range.
    return value == value ? value : otherwise;
}

}  // namespace

void Rigidbody::OnEnable() {
    detail::BulletScene::Of(*this).BodyEnabled(*this);
}

void Rigidbody::OnDisable() {
    detail::BulletScene::Of(*this).BodyDisabled(*this);
}

void Rigidbody::SetMass(float mass) {
    // NaN is replaced first because clamp would let it through. The lower bound keeps mass above
    // zero, which Bullet takes to mean an immovable body: 0 becomes 0.0001.
    mass_ = std::clamp(Finite(mass, 1.f), 0.0001f, 1e7f);
    detail::BulletScene::Of(*this).BodySettingsChanged(*this);
}

void Rigidbody::SetIsKinematic(bool kinematic) {
    if (kinematic_ == kinematic) {
        return;
    }
    kinematic_ = kinematic;
    detail::BulletScene::Of(*this).BodySettingsChanged(*this);
}

void Rigidbody::SetUseGravity(bool use) {
    useGravity_ = use;
    detail::BulletScene::Of(*this).BodySettingsChanged(*this);
}

void Rigidbody::SetConstraints(int constraints) {
    // Bits outside FreezeAll are dropped.
    constraints_ = constraints & RigidbodyConstraints::FreezeAll;
    detail::BulletScene::Of(*this).BodySettingsChanged(*this);
}

void Rigidbody::SetDrag(float drag) {
    // NaN becomes 0, and 3 becomes 1.
    drag_ = std::clamp(Finite(drag, 0.f), 0.f, 1.f);
    detail::BulletScene::Of(*this).BodySettingsChanged(*this);
}

void Rigidbody::SetAngularDrag(float drag) {
    angularDrag_ = std::clamp(Finite(drag, 0.f), 0.f, 1.f);
    detail::BulletScene::Of(*this).BodySettingsChanged(*this);
}

Vector3 Rigidbody::Velocity() const {
    const detail::BodyEntry* entry = EntryOf(*this);
    return entry ? detail::FromBt(entry->body->getLinearVelocity()) : velocity_;
}

void Rigidbody::SetVelocity(Vector3 velocity) {
    // Stored even without an entry, so Velocity can still return it.
    velocity_ = velocity;
    if (detail::BodyEntry* entry = EntryOf(*this)) {
        entry->body->setLinearVelocity(detail::ToBt(velocity));
        // Setting a velocity does not wake a sleeping Bullet body, which would stay where it is.
        entry->body->activate(true);
    }
}

Vector3 Rigidbody::AngularVelocity() const {
    const detail::BodyEntry* entry = EntryOf(*this);
    return entry ? detail::FromBt(entry->body->getAngularVelocity()) : angularVelocity_;
}

void Rigidbody::SetAngularVelocity(Vector3 velocity) {
    angularVelocity_ = velocity;
    if (detail::BodyEntry* entry = EntryOf(*this)) {
        entry->body->setAngularVelocity(detail::ToBt(velocity));
        entry->body->activate(true);
    }
}

Vector3 Rigidbody::Position() const {
    const detail::BodyEntry* entry = EntryOf(*this);
    // Right after MovePosition this already gives the new place, while the transform still waits
    // for the step.
    return entry ? detail::FromBt(entry->ObjectPose().getOrigin()) : GetTransform().Position();
}

Quaternion Rigidbody::Rotation() const {
    const detail::BodyEntry* entry = EntryOf(*this);
    return entry ? detail::FromBt(entry->ObjectPose().getRotation()) : GetTransform().Rotation();
}

void Rigidbody::MovePosition(Vector3 position) {
    detail::BodyEntry* entry = EntryOf(*this);
    if (!entry) {
        GetTransform().SetPosition(position);
        return;
    }
    // Starting from the body's current pose keeps its rotation, including one set by MoveRotation
    // just before, so the two calls combine.
    btTransform pose = entry->ObjectPose();
    pose.setOrigin(detail::ToBt(position));
    MoveBodyTo(*entry, pose);
}

void Rigidbody::MoveRotation(Quaternion rotation) {
    detail::BodyEntry* entry = EntryOf(*this);
    if (!entry) {
        GetTransform().SetRotation(rotation);
        return;
    }
    // Going through the object's pose turns the body about the object's origin: with an offset of
    // (0, 1, 0), a quarter turn about z from no rotation takes the body's centre to (-1, 0, 0)
    // from that origin.
    btTransform pose = entry->ObjectPose();
    pose.setRotation(detail::ToBt(rotation));
    MoveBodyTo(*entry, pose);
}

void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
    detail::BodyEntry* entry = BodyForForces(*this, "AddForce");
    if (!entry) {
        return;
    }
    btRigidBody& body = *entry->body;
    switch (mode) {
        case ForceMode::Force:
            // Accumulates until the step and acts over its duration, whereas an impulse changes
            // the velocity at once: 10 on a mass of 2 adds 5.
            body.applyCentralForce(detail::ToBt(force));
            break;
        case ForceMode::Impulse:
            body.applyCentralImpulse(detail::ToBt(force));
            break;
        case ForceMode::VelocityChange:
            // Mass plays no part here. Bullet applies the linear factor itself in the two calls
            // above but not in this setter, so frozen axes are masked by hand: a factor of (1, 0,
            // 1) turns (2, 3, 0) into (2, 0, 0).
            body.setLinearVelocity(body.getLinearVelocity() +
                                   detail::ToBt(force) * body.getLinearFactor());
            break;
    }
    body.activate(true);
}

void Rigidbody::AddTorque(Vector3 torque, ForceMode mode) {
    detail::BodyEntry* entry = BodyForForces(*this, "AddTorque");
    if (!entry) {
        return;
    }
    btRigidBody& body = *entry->body;
    switch (mode) {
        case ForceMode::Force:
            body.applyTorque(detail::ToBt(torque));
            break;
        case ForceMode::Impulse:
            body.applyTorqueImpulse(detail::ToBt(torque));
            break;
        case ForceMode::VelocityChange:
            // Skips the inertia that the other modes divide by, and needs the angular factor for
            // the same reason as in AddForce.
            body.setAngularVelocity(body.getAngularVelocity() +
                                    detail::ToBt(torque) * body.getAngularFactor());
            break;
    }
    body.activate(true);
}

bool Rigidbody::IsSleeping() const {
    const detail::BodyEntry* entry = EntryOf(*this);
    // A body that is not simulated reports false, not asleep.
    return entry && !entry->body->isActive();
}

void Rigidbody::WakeUp() {
    if (detail::BodyEntry* entry = EntryOf(*this)) {
        entry->body->activate(true);
    }
}

}  // namespace engine
