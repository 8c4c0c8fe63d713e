#include "engine/audio/NullAudioDevice.h"

#include <algorithm>
#include <cmath>

namespace engine {

NullAudioDevice::NullAudioDevice(int sampleRate) : sampleRate_(sampleRate) {
    lastFrame_.reserve(MaxFramesPerSubmit);
}

size_t NullAudioDevice::SamplesWanted(float realSeconds) {
    if (paused_) {
        return 0;
    }
    owed_ += static_cast<double>(realSeconds) * sampleRate_;
    // A hair of tolerance, so that 1/60 s in float still makes exactly 800 at 48000 Hz.
    const double whole = std::floor(owed_ + 1e-3);
    owed_ = std::max(0.0, owed_ - whole);
    return std::min(static_cast<size_t>(whole), MaxFramesPerSubmit);
}

void NullAudioDevice::Submit(std::span<const float> samples) {
    lastFrame_.assign(samples.begin(), samples.end());
    samplesPlayed_ += samples.size();
}

}  // namespace engine
