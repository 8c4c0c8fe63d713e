#pragma once
// The world's mixer (a WorldService): a fixed set of voices, each a clip playing at its own
// volume and pitch (pitch resamples, by linear interpolation), summed through the music or
// effects volume and the master volume into its device's buffer at the end of every frame.
// Volume changes, muting and stops ramp over a few milliseconds, so nothing clicks; a sum
// past -1 dBFS is bent smoothly below full scale rather than clipped. Mixing is
// plain arithmetic in voice order, so the same frames give the same samples on every machine.
// Nothing allocates after the mixer is made. Main thread only.

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/WorldService.h"

namespace engine {

class World;

enum class AudioBus { Music, Effects };

// A playing voice; a stale handle (the voice ended or was taken by another sound) is ignored.
struct AudioVoice {
    uint32_t slot = 0;
    uint32_t serial = 0;  // 0: none

    explicit operator bool() const { return serial != 0; }
    friend bool operator==(AudioVoice, AudioVoice) = default;
};

struct AudioPlay {
    float volume = 1.f;
    float pitch = 1.f;  // 2: an octave up, twice as fast
    bool loop = false;
    AudioBus bus = AudioBus::Effects;
};

class AudioMixer : public WorldService {
public:
    static constexpr size_t VoiceCount = 32;
    static constexpr float RampSeconds = 0.008f;  // volume changes, mute and stop
    static constexpr float MinPitch = 0.05f;
    static constexpr float MaxPitch = 4.f;

    explicit AudioMixer(World& world);  // with a NullAudioDevice

    // Starts `clip`. When every voice is busy, the one-shot that started first gives way;
    // when all of them loop, nothing plays and the handle is empty.
    AudioVoice Play(const AudioClipRef& clip, const AudioPlay& play = {});
    void Stop(AudioVoice voice);  // fades out over RampSeconds
    void StopAll();
    bool IsPlaying(AudioVoice voice) const;  // false once it ended or is fading out
    void SetVolume(AudioVoice voice, float volume);
    void SetPitch(AudioVoice voice, float pitch);  // clamped to MinPitch..MaxPitch

    float MasterVolume() const { return master_; }
    void SetMasterVolume(float volume);  // each volume clamped to 0..1
    float BusVolume(AudioBus bus) const { return buses_[Index(bus)]; }
    void SetBusVolume(AudioBus bus, float volume);
    // Muted: the output fades to silence; voices go on (the sound toggle).
    bool Muted() const { return muted_; }
    void SetMuted(bool muted) { muted_ = muted; }
    size_t PlayingVoices() const;

    // The device that takes the output: the null device until a host sets another. Voices
    // keep their place in their clips.
    AudioDevice& Device() { return *device_; }
    void SetDevice(std::unique_ptr<AudioDevice> device);

    // Mixes the next out.size() samples into `out` (what FrameEnded does for the device).
    void Mix(std::span<float> out);

    void FrameEnded(float realSeconds) override;

private:
    struct Voice {
        AudioClipRef clip;
        double position = 0.0;  // in the clip's samples
        float volume = 1.f;
        float pitch = 1.f;
        float gain = 0.f;  // ramps towards volume x bus x master
        AudioBus bus = AudioBus::Effects;
        bool loop = false;
        bool stopping = false;
        uint32_t serial = 0;  // 0: free
    };

    static size_t Index(AudioBus bus) { return bus == AudioBus::Music ? 0 : 1; }
    Voice* Find(AudioVoice voice);
    const Voice* Find(AudioVoice voice) const;
    Voice* FreeVoice();
    float TargetGain(const Voice& voice) const;
    // Adds the voice into `out`; false once it has ended.
    bool MixVoice(Voice& voice, std::span<float> out, float rampStep) const;

    std::array<Voice, VoiceCount> voices_;
    std::array<float, 2> buses_{1.f, 1.f};
    float master_ = 1.f;
    bool muted_ = false;
    uint32_t nextSerial_ = 1;
    std::unique_ptr<AudioDevice> device_;
    std::vector<float> buffer_;  // one frame's samples, made with the mixer
};

}  // namespace engine
