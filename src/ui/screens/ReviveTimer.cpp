#include "src/ui/screens/ReviveTimer.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"

void ReviveTimer::RestartTimer() {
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
        ShowTime(timer_ / initialTime_, timer_);
        return;
    }
    ShowTime(0.f, 0.f);
    isEnded_ = true;
    OnTimerEnded.Invoke();
}

void ReviveTimer::ShowTime(float fill, float secondsLeft) {
    fillImage_->SetFillAmount(fill);
    timeText_->SetText(NumberText(static_cast<int>(std::ceil(secondsLeft)), textBuffer_));
}
