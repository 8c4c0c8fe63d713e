#pragma once
// Starts the ragdoll character in its static state (the ragdoll model is active at first so
// that the helper collects its bodies) and switches between the two models on a key (R by
// default) or by Toggle.

#include "engine/core/Engine.h"
#include "engine/platform/KeyCode.h"
#include "src/ragdoll/RagdollHelper.h"

class RagdollSwitch : public engine::Component {
public:
    void SetKey(engine::KeyCode key) { toggleKey = key; }
    bool IsRagdoll() const { return ragdoll; }
    void Toggle();

protected:
    void Start() override;
    void Update() override;

private:
    engine::Ref<RagdollHelper> helper;
    engine::KeyCode toggleKey = engine::KeyCode::R;
    bool ragdoll = false;
};
