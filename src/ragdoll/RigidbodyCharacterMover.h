#pragma once
// Moves the Rigidbody on its object across the ground at Speed, in the direction it is given,
// and turns it (about the vertical) to face where it goes, at most TurnSpeed degrees a
// second. The direction is the sum, capped at length 1, of: the keys (W A S D and the arrows,
// unless SetUseKeys(false)), a direction source (x right, y forward; an on-screen joystick:
// Delegate<Vector2()>::Bind<&engine::FixedJoystick::Direction>(joystick)) and a direction set
// by code (kept until changed). Runs in the fixed steps.
//
// A dynamic body gets its ground velocity set (its fall is kept) and its rotations frozen, so
// bumps do not tip it over; a kinematic body is moved with MovePosition, and a body switched
// between the two while it moves is handled in the next step. Without a Rigidbody it logs an
// error once and does nothing.

#include "engine/core/Delegate.h"
#include "engine/core/Engine.h"
#include "engine/physics/Rigidbody.h"

class RigidbodyCharacterMover : public engine::Component {
public:
    float Speed() const { return speed; }
    void SetSpeed(float metresPerSecond) { speed = metresPerSecond; }
    float TurnSpeed() const { return turnSpeed; }
    void SetTurnSpeed(float degreesPerSecond) { turnSpeed = degreesPerSecond; }
    bool UseKeys() const { return useKeys; }
    void SetUseKeys(bool use) { useKeys = use; }
    // x to the right, y forward (world x and z).
    void SetDirectionSource(engine::Delegate<engine::Vector2()> source) {
        directionSource = source;
    }
    void SetMoveDirection(engine::Vector3 direction) { codeDirection = direction; }

    // The ground direction of this step (y is 0, length at most 1).
    engine::Vector3 MoveDirection() const;

protected:
    void Start() override;
    void FixedUpdate() override;

private:
    engine::Vector3 KeyDirection() const;

    float speed = 3.f;
    float turnSpeed = 720.f;
    bool useKeys = true;
    engine::Delegate<engine::Vector2()> directionSource;
    engine::Vector3 codeDirection{0.f};
    engine::Ref<engine::Rigidbody> body;
};
