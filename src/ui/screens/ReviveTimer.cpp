/*
 * Counts a number of seconds down by each frame's delta time and mirrors it on a fill image and a
 * label. RestartTimer refills the time and clears the ended flag, Update takes time off until none
 * is left, and both draw through ShowTime. Stopping is a separate flag that only StopTimer and
 * ResumeTimer change.
 */
#include "src/ui/screens/ReviveTimer.h"

#include <cmath>
#include <limits>

#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"

namespace {

// The whole seconds shown: rounded up, within 0 to the int range; NaN shows 0.
int ShownSeconds(float secondsLeft) {
    const float up = std::ceil(secondsLeft);
    // Negated so that NaN, for which every ordered comparison is false, also returns here instead
    // of reaching the cast.
    if (!(up > 0.f)) {
        return 0;
    }
    constexpr float kPastIntRange = 2147483648.f;  // 2^31, exact as a float
    return up >= kPastIntRange ? std::numeric_limits<int>::max() : static_cast<int>(up);
}

}  // namespace

void ReviveTimer::RestartTimer() {
    // Listeners run before the reset, so they still read the old TimeLeft and IsEnded.
    OnTimerRestart.Invoke();
    timer_ = initialTime_;
    ShowTime(1.f, initialTime_);
    isEnded_ = false;
}

void ReviveTimer::StopTimer() {
    isStopped_ = true;
    OnTimerStopped.Invoke();
}

void ReviveTimer::ResumeTimer() {
    isStopped_ = false;
    OnTimerResume.Invoke();
}

void ReviveTimer::Update() {
    if (isEnded_ || isStopped_) {
        return;
    }
    timer_ -= engine::Time::DeltaTime();
    if (timer_ > 0.f) {
        // With 5 s initially and 2.3 s left, the fill is 0.46 and the label "3".
        ShowTime(timer_ / initialTime_, timer_);
        return;
    }
    ShowTime(0.f, 0.f);
    // Set before the event, so that a listener calling RestartTimer is not overruled afterwards.
    isEnded_ = true;
    OnTimerEnded.Invoke();
}

void ReviveTimer::ShowTime(float fill, float secondsLeft) {
    fillImage_->SetFillAmount(fill);
    timeText_->SetText(NumberText(ShownSeconds(secondsLeft), textBuffer_));
}
