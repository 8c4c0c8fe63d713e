#pragma once
// Clicking the ragdoll character: a press within ClickRadius screen pixels of its chest (as
// the main camera sees it while it stands) switches it between standing and ragdoll (its
// RagdollSwitch), so one click drops it and the next stands it up. Presses on the UI are left
// to the UI.

#include "engine/core/Engine.h"
#include "engine/math/Vector.h"

class RagdollSwitch;

class RagdollClick : public engine::Component {
public:
    static constexpr float ClickRadius = 70.f;
    static constexpr float ChestHeight = 1.2f;

    // The screen point a click aims at (pixels, origin bottom left); false without a camera
    // or while the point is behind it.
    bool ClickPoint(engine::Vector2& point) const;

protected:
    void Awake() override;
    void Update() override;

private:
    engine::Ref<RagdollSwitch> switch_;
};
