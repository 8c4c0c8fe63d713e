#pragma once
// The few pieces the game's sounds are made of: decaying partials, notes in a row, fades and
// a peak normaliser, over mono samples at a fixed rate. Plain arithmetic, so every run makes
// the same samples.

#include <vector>

namespace sounds {

inline constexpr int SampleRate = 24000;

using Samples = std::vector<float>;

// One sine partial: frequency (Hz), amplitude, and its decay time constant (seconds; 0 for
// none). `glide` multiplies the frequency over the sound's length (1: steady).
struct Partial {
    double frequency;
    double amplitude;
    double decay = 0.0;
    double glide = 1.0;
};

// `seconds` of the partials summed, each starting at phase 0.
Samples Tone(double seconds, const std::vector<Partial>& partials);
// `sound` added into `into` from `atSeconds` on (`into` grows as needed).
void Place(Samples& into, const Samples& sound, double atSeconds);
// Raised-cosine fade-in and fade-out over the given lengths, so the ends hold no click.
void Fade(Samples& sound, double inSeconds, double outSeconds);
// Scales the sound so its largest sample is `peak` (linear, 0..1).
void Normalise(Samples& sound, double peak);

}  // namespace sounds
