// Any bytes either are refused as a bad sound file (an AudioClipError) or decode into a clip
// that plays: some samples, all finite and within full scale, at a positive rate.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>

#include "engine/audio/AudioClip.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    try {
        const auto clip =
            engine::AudioClip::Decode(std::as_bytes(std::span(data, size)), "fuzz.wav");
        if (clip->Samples().empty() || clip->SampleRate() <= 0) {
            std::fprintf(stderr, "a clip without samples or rate\n");
            std::abort();
        }
        for (float sample : clip->Samples()) {
            if (!std::isfinite(sample) || std::abs(sample) > 1.0001f) {
                std::fprintf(stderr, "a sample outside full scale: %g\n", sample);
                std::abort();
            }
        }
    } catch (const engine::AudioClipError&) {
    }
    return 0;
}
