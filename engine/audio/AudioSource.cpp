/*
 * Passes a component's playback requests to the world's mixer and keeps the settings in play_, so
 * they outlast any one voice. Until Awake has fetched the mixer, the setters only store their
 * value and the play calls do nothing.
 */
#include "engine/audio/AudioSource.h"

#include "engine/core/World.h"

namespace engine {

void AudioSource::Awake() {
    mixer_ = &World::Current().Service<AudioMixer>();
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::SetVolume(float volume) {
    play_.volume = volume;
    if (mixer_) {
        mixer_->SetVolume(voice_, volume);
    }
}

void AudioSource::SetPitch(float pitch) {
    play_.pitch = pitch;
    if (mixer_) {
        mixer_->SetPitch(voice_, pitch);
    }
}

void AudioSource::Play() {
    if (!mixer_ || !IsActiveAndEnabled()) {
        return;
    }
    mixer_->Stop(voice_);
    voice_ = mixer_->Play(clip_, play_);
}

void AudioSource::Stop() {
    if (mixer_) {
        mixer_->Stop(voice_);
    }
    voice_ = {};
}

bool AudioSource::IsPlaying() const {
    return mixer_ && mixer_->IsPlaying(voice_);
}

void AudioSource::PlayOneShot(const AudioClipRef& clip, float volumeScale, float pitch) {
    if (!mixer_ || !IsActiveAndEnabled()) {
        return;
    }
    // Works on a copy, so the source's own settings stay: volume 0.5 with volumeScale 0.5 plays at
    // 0.25. The new voice isn't stored, so Stop doesn't reach it.
    AudioPlay play = play_;
    play.volume *= volumeScale;
    play.pitch = pitch;
    play.loop = false;
    mixer_->Play(clip, play);
}

}  // namespace engine
