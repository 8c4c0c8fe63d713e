/*
 * One tween serves every sweep: its completion starts a timer, and the timer moves the element
 * back and restarts the tween, which closes the loop.
 */
#include "src/effects/FlareAnimation.h"

#include "engine/timers/Timers.h"
#include "engine/ui/UiTween.h"

void FlareAnimation::Start() {
    SetPosX(startPosX_);
    // Auto-kill is off so that the finished tween still exists for the Restart after the pause.
    tween_ =
        engine::UiTween::AnchorPosX(Rect(), endPosX_, animationTime_)
            .SetEase(engine::Ease::Linear)
            .SetAutoKill(false)
            .OnComplete([self = engine::Ref<FlareAnimation>(this)] { self->OnSweepComplete(); });
}

void FlareAnimation::OnSweepComplete() {
    // Bound to the component's life, so a pause still running when it is destroyed does not
    // restart the sweep.
    engine::Stream::Timer(animationDelayTime_)
        .TakeUntilDestroy(*this)
        .Subscribe([self = engine::Ref<FlareAnimation>(this)] {
            self->SetPosX(self->startPosX_);
            self->tween_.Restart();
        });
}

engine::RectTransform& FlareAnimation::Rect() const {
    return *engine::Ref<engine::RectTransform>(GetComponent<engine::RectTransform>());
}

void FlareAnimation::SetPosX(float x) {
    engine::RectTransform& rect = Rect();
    rect.SetAnchoredPosition({x, rect.AnchoredPosition().y});
}
