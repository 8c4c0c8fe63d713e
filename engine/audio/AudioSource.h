#pragma once
// A component that plays a clip through the world's mixer: Play, Stop, loop, volume and
// pitch (changes reach a playing voice at once), and PlayOneShot for overlapping sounds
// (each plays to its end on a voice of its own, also when the source goes). Disabling or
// destroying the source stops what Play started.

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Component.h"

namespace engine {

class AudioSource : public Component {
public:
    const AudioClipRef& Clip() const { return clip_; }
    void SetClip(AudioClipRef clip) { clip_ = std::move(clip); }
    float Volume() const { return play_.volume; }
    void SetVolume(float volume);
    float Pitch() const { return play_.pitch; }
    void SetPitch(float pitch);
    bool Loop() const { return play_.loop; }
    void SetLoop(bool loop) { play_.loop = loop; }  // for the next Play
    AudioBus Bus() const { return play_.bus; }
    void SetBus(AudioBus bus) { play_.bus = bus; }  // for the next Play

    // Starts the clip from its beginning (what played before stops). Does nothing while the
    // source is not active and enabled, or without a clip.
    void Play();
    void Stop();
    bool IsPlaying() const;
    // `clip` at this source's volume x volumeScale and at `pitch`, on the source's bus.
    void PlayOneShot(const AudioClipRef& clip, float volumeScale = 1.f, float pitch = 1.f);

protected:
    void Awake() override;
    void OnDisable() override;

private:
    AudioMixer* mixer_ = nullptr;  // the world's service: outlives every component
    AudioClipRef clip_;
    AudioPlay play_;
    AudioVoice voice_;
};

}  // namespace engine
