#pragma once
// The headless device: plays nothing, but takes the frame's samples (the frame's real time at
// its rate, the fraction carried to the next frame) and keeps the last frame's for a test to
// read. At 48000 Hz a 1/60 s frame is exactly 800 samples.

#include <cstdint>
#include <vector>

#include "engine/audio/AudioDevice.h"

namespace engine {

class NullAudioDevice : public AudioDevice {
public:
    static constexpr int DefaultSampleRate = 48000;

    explicit NullAudioDevice(int sampleRate = DefaultSampleRate);

    int SampleRate() const override { return sampleRate_; }
    size_t SamplesWanted(float realSeconds) override;
    void Submit(std::span<const float> samples) override;
    void SetPaused(bool paused) override { paused_ = paused; }

    // The samples of the last frame that ended (empty while paused).
    const std::vector<float>& LastFrame() const { return lastFrame_; }
    uint64_t SamplesPlayed() const { return samplesPlayed_; }

private:
    int sampleRate_;
    double owed_ = 0.0;  // samples of past frames' time not yet made (below one)
    bool paused_ = false;
    std::vector<float> lastFrame_;
    uint64_t samplesPlayed_ = 0;
};

}  // namespace engine
