/*
 * Makes and edits buffers of mono float samples. Tone creates a buffer, Place mixes one into
 * another, and Fade and Normalise change one in place. Sums are not clipped along the way, so a
 * mix may pass 1 until Normalise brings it to its peak.
 */
#include "tools/sounds/SoundSynth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace sounds {

Samples Tone(double seconds, const std::vector<Partial>& partials) {
    const auto count = static_cast<size_t>(std::lround(seconds * SampleRate));
    Samples out(count, 0.f);
    for (const Partial& partial : partials) {
        double phase = 0.0;
        for (size_t i = 0; i < count; ++i) {
            const double t = static_cast<double>(i) / SampleRate;
            const double envelope = partial.decay > 0.0 ? std::exp(-t / partial.decay) : 1.0;
            out[i] += static_cast<float>(partial.amplitude * envelope * std::sin(phase));
            // The pitch glides by equal ratios: 740 Hz with a glide of 0.7 is near 619 Hz halfway
            // and 518 Hz at the end.
            const double frequency =
                partial.frequency * std::pow(partial.glide, t / std::max(seconds, 1e-9));
            // Adding up the phase step by step keeps the wave continuous while the frequency
            // changes.
            phase += 2.0 * std::numbers::pi * frequency / SampleRate;
        }
    }
    return out;
}

void Place(Samples& into, const Samples& sound, double atSeconds) {
    const auto start = static_cast<size_t>(std::lround(atSeconds * SampleRate));
    if (into.size() < start + sound.size()) {
        into.resize(start + sound.size(), 0.f);
    }
    for (size_t i = 0; i < sound.size(); ++i) {
        into[start + i] += sound[i];
    }
}

void Fade(Samples& sound, double inSeconds, double outSeconds) {
    const auto fadeIn = std::min(sound.size(), static_cast<size_t>(inSeconds * SampleRate));
    const auto fadeOut = std::min(sound.size(), static_cast<size_t>(outSeconds * SampleRate));
    for (size_t i = 0; i < fadeIn; ++i) {
        sound[i] *= static_cast<float>(0.5 - 0.5 * std::cos(std::numbers::pi * i / fadeIn));
    }
    for (size_t i = 0; i < fadeOut; ++i) {
        const double gain = 0.5 - 0.5 * std::cos(std::numbers::pi * i / fadeOut);
        // Counts back from the end, so the very last sample gets gain 0.
        sound[sound.size() - 1 - i] *= static_cast<float>(gain);
    }
}

void Normalise(Samples& sound, double peak) {
    float largest = 0.f;
    for (float sample : sound) {
        largest = std::max(largest, std::abs(sample));
    }
    // Silent or empty sound has no peak to scale by, and dividing by 0 would spoil the samples.
    if (largest == 0.f) {
        return;
    }
    const float scale = static_cast<float>(peak) / largest;
    for (float& sample : sound) {
        sample *= scale;
    }
}

}  // namespace sounds
