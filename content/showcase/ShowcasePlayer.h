#pragma once
// The showcase's player body: a RigidbodyCharacterMover takes the joystick's direction (set
// by the scene); a swipe pushes the body the swipe's way for a moment. Where it faces and where
// it goes are drawn as debug lines every frame.

#include "engine/core/Engine.h"
#include "engine/math/Vector.h"
#include "src/input/Swipe.h"

class RigidbodyCharacterMover;

class ShowcasePlayer : public engine::Component {
public:
    static constexpr float SwipePushSeconds = 0.4f;

    void SetMover(RigidbodyCharacterMover* mover) { mover_ = mover; }
    void OnSwipe(Swipe swipe, engine::Vector2 velocity);

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::Ref<RigidbodyCharacterMover> mover_;
    float pushLeft_ = 0.f;  // seconds of the swipe's push still to go
};
