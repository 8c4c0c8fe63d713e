/*
 * Update applies the scale before it advances the time, so the first frame shows the curve's value
 * at 0.
 */
#include "src/ui/widgets/BreathAnimationUI.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

void BreathAnimationUI::Start() {
    transform_ = &GetTransform();
    // Read once: a curve set after Start is still looped over the earlier length.
    totalTime_ = curve_.LastKeyTime();
}

void BreathAnimationUI::Update() {
    const float scale = curve_.Evaluate(currentTime_);
    transform_->SetLocalScale({scale, scale, 0.f});
    currentTime_ += engine::Time::DeltaTime();
    if (currentTime_ >= totalTime_) {
        currentTime_ = 0.f;
    }
}
