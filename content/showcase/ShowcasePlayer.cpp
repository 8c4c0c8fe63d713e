/*
 * A swipe becomes a ground direction for the mover, held for a short countdown. Awake subscribes
 * OnSwipe to the static swipe event and OnDestroy takes it off again. OnSwipe starts the
 * countdown, and Update runs it down and then stops the mover.
 */
#include "content/showcase/ShowcasePlayer.h"

#include "engine/debugdraw/DebugDraw.h"
#include "src/input/SwipeInput.h"
#include "src/ragdoll/RigidbodyCharacterMover.h"

namespace {

// Screen directions on the ground: up the screen is world +z.
engine::Vector3 GroundDirection(Swipe swipe) {
    switch (swipe) {
        case Swipe::Up:
            return {0.f, 0.f, 1.f};
        case Swipe::Down:
            return {0.f, 0.f, -1.f};
        case Swipe::Left:
            return {-1.f, 0.f, 0.f};
        case Swipe::Right:
            return {1.f, 0.f, 0.f};
        case Swipe::UpLeft:
            // Diagonals use 0.7071, about 1/√2, so their length is 1 like the straight directions.
            return {-0.7071f, 0.f, 0.7071f};
        case Swipe::UpRight:
            return {0.7071f, 0.f, 0.7071f};
        case Swipe::DownLeft:
            return {-0.7071f, 0.f, -0.7071f};
        case Swipe::DownRight:
            return {0.7071f, 0.f, -0.7071f};
        case Swipe::None:
            break;
    }
    return engine::Vector3(0.f);
}

using SwipeHandler = SwipeInput::OnSwipeDetectedHandler;

}  // namespace

void ShowcasePlayer::Awake() {
    SwipeInput::AddOnSwipeDetected(SwipeHandler::Bind<&ShowcasePlayer::OnSwipe>(this));
}

void ShowcasePlayer::OnDestroy() {
    SwipeInput::RemoveOnSwipeDetected(SwipeHandler::Bind<&ShowcasePlayer::OnSwipe>(this));
}

void ShowcasePlayer::OnSwipe(Swipe swipe, engine::Vector2) {
    if (RigidbodyCharacterMover* mover = mover_.Get()) {
        mover->SetMoveDirection(GroundDirection(swipe));
        // Set, not added: a second swipe 0.3 s into the first leaves 0.4 s, not 0.5 s.
        pushLeft_ = SwipePushSeconds;
    }
}

void ShowcasePlayer::Update() {
    RigidbodyCharacterMover* mover = mover_.Get();
    if (!mover) {
        return;
    }
    // The zero direction is sent once, as the countdown runs out; otherwise a direction set
    // elsewhere is left alone. With 0.15 s frames, 0.4 goes to 0.25, 0.1 and -0.05, so the third
    // frame stops the push.
    if (pushLeft_ > 0.f) {
        pushLeft_ -= engine::Time::DeltaTime();
        if (pushLeft_ <= 0.f) {
            mover->SetMoveDirection(engine::Vector3(0.f));
        }
    }
    // Where it faces (white) and where it goes (yellow), on the ground.
    const engine::Vector3 at = GetTransform().Position() - engine::Vector3(0.f, 0.85f, 0.f);
    engine::DebugDraw::DrawLine(at, at + GetTransform().Forward() * 1.5f);
    engine::DebugDraw::DrawLine(at, at + mover->MoveDirection() * 2.5f,
                                engine::Color{1.f, 0.85f, 0.1f, 1.f});
}
