#pragma once
// The revive countdown: a fill that runs from 1 to 0 and the whole seconds left, rounded up
// (2.3 s left shows "3"). It counts only while its object is active and it is not stopped; a
// restart does not clear a stop.

#include "engine/core/CallbackList.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "src/ui/widgets/NumberText.h"

namespace engine {
class Image;
class TextLabel;
}  // namespace engine

class ReviveTimer : public engine::Component {
public:
    engine::CallbackList<> OnTimerRestart;
    engine::CallbackList<> OnTimerResume;
    engine::CallbackList<> OnTimerStopped;
    engine::CallbackList<> OnTimerEnded;

    void RestartTimer();
    void StopTimer();
    void ResumeTimer();
    bool IsEnded() const { return isEnded_; }
    bool IsStopped() const { return isStopped_; }
    float TimeLeft() const { return timer_; }

    float InitialTime() const { return initialTime_; }
    void SetInitialTime(float seconds) { initialTime_ = seconds; }
    void SetFillImage(engine::Ref<engine::Image> image) { fillImage_ = image; }
    void SetTimeText(engine::Ref<engine::TextLabel> label) { timeText_ = label; }

protected:
    void Start() override { RestartTimer(); }
    void Update() override;

private:
    void ShowTime(float fill, float secondsLeft);

    float initialTime_ = 5.f;
    engine::Ref<engine::Image> fillImage_;
    engine::Ref<engine::TextLabel> timeText_;
    float timer_ = 0.f;
    bool isStopped_ = false;
    bool isEnded_ = false;
    NumberBuffer textBuffer_{};
};
