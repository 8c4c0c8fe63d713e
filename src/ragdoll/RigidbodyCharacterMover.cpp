/*
 * Turns keys, a stick and a direction set by code into one ground direction and drives a Rigidbody
 * with it. FixedUpdate asks MoveDirection for the direction in each step, then moves and turns the
 * body that Start looked up.
 */
#include "src/ragdoll/RigidbodyCharacterMover.h"

#include "engine/log/Debug.h"
#include "engine/math/Quat.h"

using engine::KeyCode;
using engine::Vector3;

void RigidbodyCharacterMover::Start() {
    body = GetComponent<engine::Rigidbody>();
    if (!body) {
        engine::Debug::LogError(
            "RigidbodyCharacterMover needs a Rigidbody on '" + GetGameObject().Name() + "'", this);
        return;
    }
    // Added to the constraints already set, so position locks on the body survive.
    body->SetConstraints(body->Constraints() | engine::RigidbodyConstraints::FreezeRotation);
}

Vector3 RigidbodyCharacterMover::KeyDirection() const {
    const engine::Input& input = engine::GetInput();
    auto held = [&](KeyCode a, KeyCode b) {
        // Two keys for one direction count once, and opposite directions held together cancel to
        // 0.
        return input.GetKey(a) || input.GetKey(b) ? 1.f : 0.f;
    };
    return {held(KeyCode::D, KeyCode::RightArrow) - held(KeyCode::A, KeyCode::LeftArrow), 0.f,
            held(KeyCode::W, KeyCode::UpArrow) - held(KeyCode::S, KeyCode::DownArrow)};
}

Vector3 RigidbodyCharacterMover::MoveDirection() const {
    Vector3 direction = codeDirection;
    if (useKeys) {
        direction += KeyDirection();
    }
    if (directionSource) {
        const engine::Vector2 stick = directionSource();
        direction += Vector3(stick.x, 0.f, stick.y);
    }
    // Flattened before measuring, so that a vertical part cannot use up the length limit.
    direction.y = 0.f;
    const float length = glm::length(direction);
    // W with D gives (1, 0, 1), length 1.41, and is scaled to about 0.71 each; a half-tilted stick
    // stays shorter and moves slower.
    return length > 1.f ? direction / length : direction;
}

void RigidbodyCharacterMover::FixedUpdate() {
    engine::Rigidbody* rigidbody = body.Get();
    if (!rigidbody) {
        return;
    }
    const float step = engine::Time::DeltaTime();
    const Vector3 direction = MoveDirection();
    if (rigidbody->IsKinematic()) {
        if (direction != Vector3(0.f)) {
            rigidbody->MovePosition(rigidbody->Position() + direction * speed * step);
        }
    } else {
        const Vector3 velocity = rigidbody->Velocity();
        // Set even for a zero direction, which stops the body's ground motion at once.
        rigidbody->SetVelocity({direction.x * speed, velocity.y, direction.z * speed});
    }
    // A near-zero direction has no usable facing, so the body keeps its rotation. At 720 degrees a
    // second, a 0.02 s step turns it by at most 14.4 degrees.
    if (glm::length(direction) > 0.01f) {
        const engine::Quaternion facing = engine::Quat::LookRotation(direction);
        rigidbody->MoveRotation(
            engine::Quat::RotateTowards(rigidbody->Rotation(), facing, turnSpeed * step));
    }
}
