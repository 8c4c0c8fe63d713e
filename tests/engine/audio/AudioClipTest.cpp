// Decoding clips: the sample formats a WAV file may hold all become mono floats at the file's
// rate, and bad files name the file and what is wrong with them.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {
namespace {

void Put(std::string& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
    }
}

constexpr int kPcm = 1;
constexpr int kFloat = 3;

// A WAV file of interleaved raw sample values, `bits` wide, PCM or float.
std::string Wav(int channels, int bits, int rate, const std::vector<uint32_t>& values,
                int format = kPcm) {
    const auto dataBytes = static_cast<uint32_t>(values.size() * bits / 8);
    std::string out = "RIFF";
    Put(out, 36 + dataBytes, 4);
    out += "WAVEfmt ";
    Put(out, 16, 4);
    Put(out, format, 2);
    Put(out, channels, 2);
    Put(out, rate, 4);
    Put(out, rate * channels * bits / 8, 4);
    Put(out, channels * bits / 8, 2);
    Put(out, bits, 2);
    out += "data";
    Put(out, dataBytes, 4);
    for (uint32_t value : values) {
        Put(out, value, bits / 8);
    }
    return out;
}

uint32_t Bits(float value) {
    uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

std::shared_ptr<const AudioClip> Decode(const std::string& bytes) {
    return AudioClip::Decode(std::as_bytes(std::span(bytes.data(), bytes.size())), "test.wav");
}

TEST(AudioClip, DecodesToMonoFloatsAtTheFilesRate) {
    struct Case {
        const char* name;
        std::string wav;
        std::vector<float> samples;
    };
    const Case cases[] = {
        {"16-bit mono", Wav(1, 16, 24000, {0, 0x4000, 0xC000}), {0.f, 0.5f, -0.5f}},
        // Stereo is mixed down: the mean of each frame's two channels.
        {"16-bit stereo", Wav(2, 16, 24000, {0x4000, 0x0000, 0xC000, 0xC000}), {0.25f, -0.5f}},
        {"8-bit mono", Wav(1, 8, 24000, {128, 192, 64}), {0.f, 0.5f, -0.5f}},
        // Float samples past full scale are clamped; one that is not a number is silenced.
        {"float",
         Wav(1, 32, 24000, {Bits(-0.5f), Bits(2.f), Bits(std::nanf(""))}, kFloat),
         {-0.5f, 1.f, 0.f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto clip = Decode(c.wav);
        EXPECT_EQ(clip->SampleRate(), 24000);
        ASSERT_EQ(clip->Samples().size(), c.samples.size());
        for (size_t i = 0; i < c.samples.size(); ++i) {
            EXPECT_NEAR(clip->Samples()[i], c.samples[i], 1e-3f) << i;
        }
    }
}

TEST(AudioClip, BadFilesNameTheFileAndTheFault) {
    struct Case {
        const char* name;
        std::string bytes;
        const char* fault;
    };
    std::string truncated = Wav(1, 16, 24000, {1, 2, 3});
    truncated.resize(20);
    const Case cases[] = {
        {"empty", "", "test.wav: the file is empty"},
        {"not a WAV file", "hello, world", "test.wav: not a WAV file SDL can read"},
        {"cut short", truncated, "test.wav: a chunk runs past the end of the file"},
        {"a chunk claiming 4 GB", Wav(1, 16, 24000, {1}) + "junk\xff\xff\xff\xff",
         "test.wav: a chunk runs past the end of the file"},
        {"no samples", Wav(1, 16, 24000, {}), "test.wav:"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            Decode(c.bytes);
            ADD_FAILURE() << "decoded";
        } catch (const AudioClipError& error) {
            EXPECT_EQ(std::string(error.what()).rfind(c.fault, 0), 0u) << error.what();
        }
    }
    try {
        AudioClip::Load("/nonexistent/tap.wav");
        ADD_FAILURE() << "loaded";
    } catch (const AudioClipError& error) {
        EXPECT_STREQ(error.what(), "/nonexistent/tap.wav: cannot open the file");
    }
}

}  // namespace
}  // namespace engine
