// The game's sounds: tools/sounds makes the committed files of assets/sounds again byte for
// byte, and every sound is short and clean (peaks at most -1 dBFS, silent ends or a seamless
// loop), all of them together at most 300 KB.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "engine/audio/AudioClip.h"
#include "tools/sounds/GameSounds.h"
#include "tools/sounds/WavFile.h"

namespace {

namespace fs = std::filesystem;

const fs::path kSounds = fs::path(FACESCULPT_SOURCE_DIR) / "assets" / "sounds";

std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(GameSounds, TheToolMakesTheCommittedFilesAgain) {
    std::set<std::string> made;
    for (const sounds::GameSound& sound : sounds::MakeGameSounds()) {
        SCOPED_TRACE(sound.file);
        made.insert(sound.file);
        EXPECT_TRUE(ReadFile(kSounds / sound.file) ==
                    sounds::EncodeWav(sound.samples, sounds::SampleRate))
            << "run make_sounds assets/sounds and commit the files";
    }
    std::set<std::string> committed;
    for (const fs::directory_entry& entry : fs::directory_iterator(kSounds)) {
        committed.insert(entry.path().filename().string());
    }
    EXPECT_EQ(committed, made);
}

TEST(GameSounds, AreShortCleanAndSmall) {
    const float minusOneDb = std::pow(10.f, -1.f / 20.f);
    uintmax_t bytes = 0;
    for (const sounds::GameSound& sound : sounds::MakeGameSounds()) {
        SCOPED_TRACE(sound.file);
        bytes += fs::file_size(kSounds / sound.file);
        const engine::AudioClipRef clip = engine::AudioClip::Load(kSounds / sound.file);
        const std::vector<float>& samples = clip->Samples();
        EXPECT_EQ(clip->SampleRate(), sounds::SampleRate);
        EXPECT_GT(clip->Seconds(), 0.02f);
        EXPECT_LE(clip->Seconds(), 1.5f);
        float peak = 0.f;
        float largestStep = 0.f;
        for (size_t i = 0; i < samples.size(); ++i) {
            peak = std::max(peak, std::abs(samples[i]));
            if (i > 0) {
                largestStep = std::max(largestStep, std::abs(samples[i] - samples[i - 1]));
            }
        }
        EXPECT_LE(peak, minusOneDb);
        EXPECT_GT(peak, 0.1f) << "audible";
        if (sound.loop) {
            // The seam is one more step of the wave, no larger than the steps within it.
            EXPECT_LE(std::abs(samples.front() - samples.back()), largestStep);
        } else {
            EXPECT_EQ(samples.front(), 0.f);
            EXPECT_EQ(samples.back(), 0.f);
            // A fade, not a cut: the first and last millisecond stay well under the peak.
            const size_t ms = static_cast<size_t>(clip->SampleRate() / 1000);
            for (size_t i = 0; i < ms; ++i) {
                EXPECT_LT(std::abs(samples[i]), 0.5f * peak) << i;
                EXPECT_LT(std::abs(samples[samples.size() - 1 - i]), 0.5f * peak) << i;
            }
        }
    }
    EXPECT_LE(bytes, 300u * 1024u);
}

}  // namespace
