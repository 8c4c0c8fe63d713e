#pragma once
// A scene component kept for designers: a label, a time range and two push flags with their
// timers. It has no behaviour of its own yet.

#include "engine/core/Engine.h"
#include "engine/timers/Timers.h"
#include "engine/ui/TextLabel.h"

class TimeDebugController : public engine::Component {
public:
    void SetText(engine::TextLabel* text) { text_ = text; }
    float MaxTime() const { return maxTime_; }
    void SetMaxTime(float seconds) { maxTime_ = seconds; }
    float Speed() const { return speed_; }
    void SetSpeed(float speed) { speed_ = speed; }
    bool LeftPushed() const { return leftPushed_; }
    bool RightPushed() const { return rightPushed_; }

private:
    engine::Ref<engine::TextLabel> text_;
    float maxTime_ = 10.f;
    float speed_ = 0.01f;
    bool leftPushed_ = false;
    bool rightPushed_ = false;
    engine::Disposable leftTimer_;
    engine::Disposable rightTimer_;
};
