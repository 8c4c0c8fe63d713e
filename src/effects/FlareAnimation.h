#pragma once
// Sweeps a UI element (a shine) horizontally from startPosX to endPosX, pauses, jumps back
// and sweeps again for as long as the component exists.

#include "engine/core/Engine.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"

class FlareAnimation : public engine::Component {
public:
    // Anchored x positions in UI units; times in seconds.
    void SetStartPosX(float x) { startPosX_ = x; }
    void SetEndPosX(float x) { endPosX_ = x; }
    void SetAnimationTime(float seconds) { animationTime_ = seconds; }
    void SetAnimationDelayTime(float seconds) { animationDelayTime_ = seconds; }

protected:
    // Needs a RectTransform on its object.
    void Start() override;

private:
    engine::RectTransform& Rect() const;
    void SetPosX(float x);
    void OnSweepComplete();

    float startPosX_ = 0.f;
    float endPosX_ = 0.f;
    float animationTime_ = 1.f;
    float animationDelayTime_ = 0.f;
    engine::TweenHandle tween_;
};
