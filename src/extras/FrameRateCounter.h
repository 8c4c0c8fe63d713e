#pragma once
// Shows the frame rate on a label, "60 FPS": frames per second of real time averaged over
// each update interval (half a second by default), so it reads steadily. Allocates nothing
// while it runs.

#include "engine/core/Engine.h"
#include "engine/ui/TextLabel.h"

class FrameRateCounter : public engine::Component {
public:
    void SetLabel(engine::TextLabel* label) { label_ = label; }
    float UpdateInterval() const { return updateInterval_; }
    // Throws std::invalid_argument unless positive.
    void SetUpdateInterval(float seconds);
    // The last average shown; 0 before the first interval ends.
    float FramesPerSecond() const { return framesPerSecond_; }

protected:
    void Update() override;

private:
    engine::Ref<engine::TextLabel> label_;
    float updateInterval_ = 0.5f;
    float elapsed_ = 0.f;
    int frames_ = 0;
    float framesPerSecond_ = 0.f;
};
