#pragma once
// Clicking the ragdoll character: a press within ClickRadius screen pixels of its chest (as
// the main camera sees it while it stands), released within ClickSlop pixels of where it went
// down, switches it between standing and ragdoll (its RagdollSwitch), so one click drops it and
// the next stands it up. A swipe or drag that only starts near it is not a click. Presses on
// the UI are left to the UI.

#include "engine/core/Engine.h"
#include "engine/math/Vector.h"

class RagdollSwitch;

class RagdollClick : public engine::Component {
public:
    static constexpr float ClickRadius = 70.f;
    static constexpr float ClickSlop = 20.f;
    static constexpr float ChestHeight = 1.2f;

    // The screen point a click aims at (pixels, origin bottom left); false without a camera
    // or while the point is behind it.
    bool ClickPoint(engine::Vector2& point) const;

protected:
    void Awake() override;
    void Update() override;

private:
    // Whether a press went down on the character (and is not yet released), and where.
    bool PressedOnCharacter(engine::Vector2 pointer) const;

    engine::Ref<RagdollSwitch> switch_;
    bool pressed_ = false;
    engine::Vector2 pressedAt_{0.f};
};
