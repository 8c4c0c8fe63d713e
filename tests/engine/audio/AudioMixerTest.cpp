// The mixer's arithmetic: volumes through bus and master, pitch as resampling, one-shots and
// loops, ramps on stop and mute, voices given way when all are busy, the limiter, and the
// frame's samples handed to the device at the end of each frame.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/core/Engine.h"

namespace engine {
namespace {

constexpr int kRate = NullAudioDevice::DefaultSampleRate;

AudioClipRef Clip(std::vector<float> samples, int rate = kRate) {
    return std::make_shared<const AudioClip>("clip", std::move(samples), rate);
}

// Sample i holds i / 1000, so an output value tells which clip position was read: 0.0005 means
// halfway between samples 0 and 1.
AudioClipRef Ramp(size_t count, int rate = kRate) {
    std::vector<float> samples(count);
    for (size_t i = 0; i < count; ++i) {
        samples[i] = static_cast<float>(i) / 1000.f;
    }
    return Clip(std::move(samples), rate);
}

class AudioMixerTest : public ::testing::Test {
protected:
    // The buffer starts at 9 so that a mixer adding to it, or leaving its silent tail unwritten,
    // would show up in the result.
    std::vector<float> Mix(size_t count) {
        std::vector<float> out(count, 9.f);  // whatever was there is overwritten
        mixer.Mix(out);
        return out;
    }

    // The world has to be declared before the mixer, because members are initialised in order and
    // the reference is taken from it.
    World world;
    AudioMixer& mixer = world.Service<AudioMixer>();
};

TEST_F(AudioMixerTest, AVoiceIsScaledByItsVolumeItsBusAndTheMaster) {
    struct Case {
        float volume;
        AudioBus bus;
        float busVolume;
        float master;
        float gain;
    };
    // The gain is the product of the three volumes, each factor a power of two or zero, so the
    // exact comparison below holds: 1 x 0.5 x 0.5 gives 0.25.
    const Case cases[] = {
        {1.f, AudioBus::Effects, 1.f, 1.f, 1.f},
        {0.5f, AudioBus::Effects, 0.5f, 1.f, 0.25f},
        {1.f, AudioBus::Music, 0.5f, 0.5f, 0.25f},
        {2.f, AudioBus::Music, 1.f, 1.f, 1.f},  // volumes are clamped to 0..1
        {1.f, AudioBus::Effects, 0.f, 1.f, 0.f},
    };
    const AudioClipRef clip = Clip({0.2f, -0.4f, 0.6f});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gain);
        mixer.SetBusVolume(c.bus, c.busVolume);
        mixer.SetMasterVolume(c.master);
        mixer.Play(clip, {.volume = c.volume, .bus = c.bus});
        // The fourth sample lies past the end of the clip. It has to be silent, and mixing it
        // leaves no voice sounding into the next case.
        EXPECT_EQ(Mix(4), (std::vector<float>{0.2f * c.gain, -0.4f * c.gain, 0.6f * c.gain, 0.f}));
        // Only the bus is put back, since the next case may use the other one; the master is set
        // anew in every case.
        mixer.SetBusVolume(c.bus, 1.f);
    }
}

TEST_F(AudioMixerTest, PitchAndTheClipsRateResample) {
    struct Case {
        int clipRate;
        float pitch;
        float step;  // clip samples per output sample
    };
    // The step is the clip's rate over the output rate, times the pitch: half the rate at pitch
    // 1.5 gives 0.75.
    const Case cases[] = {
        {kRate, 1.f, 1.f},        {kRate, 2.f, 2.f},
        {kRate, 0.5f, 0.5f},      {kRate / 2, 1.f, 0.5f},
        {kRate / 2, 1.5f, 0.75f}, {kRate, 10.f, AudioMixer::MaxPitch},  // clamped
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pitch);
        mixer.Play(Ramp(1000, c.clipRate), {.pitch = c.pitch});
        const std::vector<float> out = Mix(100);
        for (size_t i = 0; i < out.size(); ++i) {
            // Fractional positions must be interpolated linearly. At step 0.75, output 3 reads
            // position 2.25 and expects 0.00225.
            ASSERT_NEAR(out[i], static_cast<float>(i) * c.step / 1000.f, 1e-6f) << i;
        }
        mixer.StopAll();
        // This output is thrown away; it gives the stopped voice time to fade so that it does not
        // add to the next case.
        Mix(1000);
    }
}

TEST_F(AudioMixerTest, AOneShotEndsAndALoopStartsAgain) {
    const AudioClipRef clip = Clip({0.1f, 0.2f, 0.3f});
    const AudioVoice once = mixer.Play(clip);
    EXPECT_EQ(Mix(5), (std::vector<float>{0.1f, 0.2f, 0.3f, 0.f, 0.f}));
    EXPECT_FALSE(mixer.IsPlaying(once));
    EXPECT_EQ(mixer.PlayingVoices(), 0u);

    const AudioVoice loop = mixer.Play(clip, {.loop = true});
    // The loop wraps without a gap: the sample right after 0.3 is 0.1 again.
    EXPECT_EQ(Mix(7), (std::vector<float>{0.1f, 0.2f, 0.3f, 0.1f, 0.2f, 0.3f, 0.1f}));
    EXPECT_TRUE(mixer.IsPlaying(loop));
}

// A stop and a mute ramp the voice to silence over RampSeconds with no jump; muted voices go
// on and come back with the same ramp.
TEST_F(AudioMixerTest, StopAndMuteRampWithoutAJump) {
    const size_t ramp = static_cast<size_t>(AudioMixer::RampSeconds * kRate);
    // Every sample is equal, so neither playback nor the loop's wrap causes a step, and any change
    // in the output comes from the gain.
    const AudioClipRef steady = Clip(std::vector<float>(64, 0.5f));
    const auto largestStep = [](const std::vector<float>& out) {
        float step = 0.f;
        for (size_t i = 1; i < out.size(); ++i) {
            step = std::max(step, std::abs(out[i] - out[i - 1]));
        }
        return step;
    };

    const AudioVoice voice = mixer.Play(steady, {.loop = true});
    mixer.SetMuted(true);
    std::vector<float> out = Mix(ramp + 10);
    // A straight fade from 0.5 to 0 over the ramp moves 0.5 / ramp per sample; the extra 1% allows
    // for rounding.
    EXPECT_LE(largestStep(out), 0.5f / static_cast<float>(ramp) * 1.01f);
    EXPECT_EQ(out.back(), 0.f);
    EXPECT_TRUE(mixer.IsPlaying(voice));
    mixer.SetMuted(false);
    out = Mix(ramp + 10);
    EXPECT_LE(largestStep(out), 0.5f / static_cast<float>(ramp) * 1.01f);
    EXPECT_FLOAT_EQ(out.back(), 0.5f);

    mixer.Stop(voice);
    // The handle counts as stopped at once, while the fade is still to be mixed; the voice count
    // is checked only after the fade.
    EXPECT_FALSE(mixer.IsPlaying(voice));
    out = Mix(ramp + 10);
    EXPECT_LE(largestStep(out), 0.5f / static_cast<float>(ramp) * 1.01f);
    EXPECT_EQ(out.back(), 0.f);
    EXPECT_EQ(mixer.PlayingVoices(), 0u);
}

TEST_F(AudioMixerTest, AFullMixerGivesWayToTheOldestOneShotButNeverToALoop) {
    const AudioClipRef clip = Clip(std::vector<float>(100, 0.01f));
    std::vector<AudioVoice> voices;
    for (size_t i = 0; i < AudioMixer::VoiceCount; ++i) {
        voices.push_back(mixer.Play(clip));
    }
    // One voice more than the mixer holds, so an earlier one-shot has to make room.
    const AudioVoice newest = mixer.Play(clip);
    EXPECT_TRUE(mixer.IsPlaying(newest));
    EXPECT_FALSE(mixer.IsPlaying(voices.front())) << "the oldest gave way";
    EXPECT_TRUE(mixer.IsPlaying(voices[1]));
    mixer.SetVolume(voices.front(), 0.f);  // a stale handle reaches nobody
    // All voices sound at 0.01 each. Had the stale handle muted the newcomer, the sum would be
    // 0.01 lower.
    EXPECT_NEAR(Mix(1)[0], 0.01f * AudioMixer::VoiceCount, 1e-5f);

    mixer.StopAll();
    Mix(1000);
    // With loops in every slot there is nothing to give way, so the next one-shot is refused and
    // its handle tests false.
    for (size_t i = 0; i < AudioMixer::VoiceCount; ++i) {
        mixer.Play(clip, {.loop = true});
    }
    EXPECT_FALSE(mixer.Play(clip));
    EXPECT_FALSE(mixer.Play(nullptr));
}

// Sums past -1 dBFS bend towards full scale and never reach it; below, the mix is exact.
TEST_F(AudioMixerTest, LoudSumsAreBentBelowFullScale) {
    // The sums are 0.8, 1.6 and 0, and -1 dBFS is about 0.891. The first passes unchanged and the
    // second is bent. The third shows that the limiter works on the sum, as 0.9 alone would
    // already be bent.
    mixer.Play(Clip({0.4f, 0.8f, 0.9f}));
    mixer.Play(Clip({0.4f, 0.8f, -0.9f}));
    const std::vector<float> out = Mix(3);
    EXPECT_FLOAT_EQ(out[0], 0.8f);
    EXPECT_GT(out[1], 0.95f);
    EXPECT_LT(out[1], 1.f);
    EXPECT_EQ(out[2], 0.f);
}

TEST_F(AudioMixerTest, TheDeviceGetsEachFramesSamplesAtTheEndOfTheFrame) {
    // 2000 samples outlast the two frames of 800 taken below, so the clip does not end during the
    // test.
    mixer.Play(Clip(std::vector<float>(2000, 0.25f)));
    world.Step(1.f / 60.f);
    const auto& device = dynamic_cast<const NullAudioDevice&>(mixer.Device());
    // 48000 samples per second over 60 frames make 800 a frame. The assertion also keeps front()
    // from being called on an empty frame.
    ASSERT_EQ(device.LastFrame().size(), 800u);
    EXPECT_EQ(device.LastFrame().front(), 0.25f);
    world.GetTime().timeScale = 0.f;  // real time: paused game time still plays
    world.Step(1.f / 60.f);
    EXPECT_EQ(device.SamplesPlayed(), 1600u);
}

}  // namespace
}  // namespace engine
