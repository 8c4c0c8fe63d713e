#pragma once
// A looping "breathing" scale: every frame the element's scale is (s, s, 0) with s the curve's
// value at the loop's time; the loop restarts at 0 once it reaches the curve's last key.

#include "engine/core/Component.h"
#include "engine/math/AnimationCurve.h"

class BreathAnimationUI : public engine::Component {
public:
    void SetCurve(engine::AnimationCurve curve) { curve_ = std::move(curve); }
    float CurrentTime() const { return currentTime_; }

protected:
    void Start() override;
    void Update() override;

private:
    engine::AnimationCurve curve_;
    engine::Transform* transform_ = nullptr;  // its own: lives as long as this
    float currentTime_ = 0.f;
    float totalTime_ = 0.f;
};
