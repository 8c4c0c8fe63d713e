#pragma once
// Turns a visual child towards the navigation agent's destination, smoothly, at a rate tied
// to the fixed step (not the frame time), as the agent's body turns.

#include "engine/core/Engine.h"
#include "engine/navigation/NavMeshAgent.h"

class RotationFromNavAgent : public engine::Component {
public:
    void SetRotationObject(engine::GameObject* object) { rotationObject_ = object; }

protected:
    void Start() override;
    void Update() override;

private:
    engine::Ref<engine::GameObject> rotationObject_;
    engine::Ref<engine::NavMeshAgent> agent_;
};
