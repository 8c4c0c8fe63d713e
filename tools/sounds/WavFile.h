#pragma once
// A 16-bit PCM mono WAV file in memory, from float samples (rounded to the nearest step).

#include <string>

#include "tools/sounds/SoundSynth.h"

namespace sounds {

std::string EncodeWav(const Samples& samples, int sampleRate);

}  // namespace sounds
