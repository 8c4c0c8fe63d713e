#pragma once
// Pins one transform to another: every frame it copies the followed body's world position,
// then its world rotation.

#include "engine/core/Engine.h"

class FollowBody : public engine::Component {
public:
    void SetCurrentBody(engine::Ref<engine::Transform> body) { currentBody_ = body; }
    void SetTargetBody(engine::Ref<engine::Transform> body) { targetBody_ = body; }

protected:
    void Update() override;

private:
    engine::Ref<engine::Transform> currentBody_;
    engine::Ref<engine::Transform> targetBody_;
};
