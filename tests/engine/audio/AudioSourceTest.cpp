// The AudioSource component over the world's mixer: Play, live volume and pitch, Stop, and
// the stop when its object goes inactive; one-shots play on after their source is gone.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"

namespace engine {
namespace {

class AudioSourceTest : public ::testing::Test {
protected:
    float NextSample() {
        float sample = 0.f;
        mixer.Mix(std::span(&sample, 1));
        return sample;
    }

    World world;
    AudioMixer& mixer = world.Service<AudioMixer>();
    AudioClipRef clip =
        std::make_shared<const AudioClip>("steady", std::vector<float>(48000, 0.5f), 48000);
    GameObject& object = GameObject::Create("Speaker");
    AudioSource& source = object.AddComponent<AudioSource>();
};

TEST_F(AudioSourceTest, PlaysStopsAndChangesAPlayingVoice) {
    source.SetClip(clip);
    source.SetLoop(true);
    source.Play();
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_EQ(NextSample(), 0.5f);
    source.SetPitch(2.f);
    source.SetVolume(0.5f);
    EXPECT_EQ(mixer.PlayingVoices(), 1u);
    source.Play();  // again: from the start, on one voice
    for (int i = 0; i < 1000; ++i) {
        NextSample();
    }
    EXPECT_EQ(mixer.PlayingVoices(), 1u);
    EXPECT_FLOAT_EQ(NextSample(), 0.25f);
    source.Stop();
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, AnInactiveSourceIsSilent) {
    source.SetClip(clip);
    source.Play();
    object.SetActive(false);
    EXPECT_FALSE(source.IsPlaying());
    source.Play();
    source.PlayOneShot(clip);
    EXPECT_EQ(mixer.PlayingVoices(), 0u);
}

TEST_F(AudioSourceTest, AOneShotOutlivesItsSource) {
    source.SetVolume(0.5f);
    source.PlayOneShot(clip, 0.5f);
    Object::Destroy(&object);
    world.Step(1.f / 60.f);
    EXPECT_EQ(mixer.PlayingVoices(), 1u);
    EXPECT_FLOAT_EQ(NextSample(), 0.125f);
}

}  // namespace
}  // namespace engine
