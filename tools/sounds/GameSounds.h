#pragma once
// The game's sounds, made from SoundSynth: one entry per file of assets/sounds.

#include <string>
#include <vector>

#include "tools/sounds/SoundSynth.h"

namespace sounds {

struct GameSound {
    std::string file;  // e.g. "chime.wav"
    Samples samples;   // mono, SampleRate, peaks at most -1 dBFS
    bool loop;         // plays on repeat: its end meets its start, so it has no fades
};

std::vector<GameSound> MakeGameSounds();

}  // namespace sounds
