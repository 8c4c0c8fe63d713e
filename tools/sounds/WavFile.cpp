/*
 * Builds a WAV file as a string of bytes: a 44-byte header, then two bytes per sample.
 */
#include "tools/sounds/WavFile.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace sounds {
namespace {

void Put(std::string& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xff));  // little-endian
    }
}

}  // namespace

std::string EncodeWav(const Samples& samples, int sampleRate) {
    const auto dataBytes = static_cast<uint32_t>(samples.size() * 2);
    std::string out = "RIFF";
    // Counts what follows this field: 36 more header bytes and the samples.
    Put(out, 36 + dataBytes, 4);
    out += "WAVEfmt ";
    Put(out, 16, 4);  // format chunk size
    Put(out, 1, 2);   // PCM
    Put(out, 1, 2);   // mono
    Put(out, sampleRate, 4);
    Put(out, sampleRate * 2, 4);  // bytes per second
    Put(out, 2, 2);               // bytes per frame
    Put(out, 16, 2);              // bits per sample
    out += "data";
    Put(out, dataBytes, 4);
    for (float sample : samples) {
        // Clamping first makes samples that are too loud flatten out instead of wrapping round to
        // the opposite sign; 1 becomes 32767 and -1 becomes -32767.
        const long level = std::lround(std::clamp(sample, -1.f, 1.f) * 32767.0);
        Put(out, static_cast<uint32_t>(static_cast<int16_t>(level)) & 0xffff, 2);
    }
    return out;
}

}  // namespace sounds
