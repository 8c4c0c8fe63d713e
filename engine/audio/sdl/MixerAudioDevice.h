#pragma once
// The mixer's output on the machine's audio device, opened through SDL2_mixer (SDL's audio
// driver, in the browser a Web Audio context). The main thread hands each frame's samples to
// a lock-free ring that SDL2_mixer's callback reads on the audio thread; the mixer keeps about
// Latency samples queued (two frames' worth when frames are longer), and a frame that comes
// late is heard as a short silence, never as old sound. Mixing itself stays on the main thread
// (AudioMixer), as in headless runs.

#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/sdl/SampleRing.h"

namespace engine {

class MixerAudioDevice : public AudioDevice {
public:
    static constexpr int RequestedRate = 48000;
    static constexpr size_t Latency = 3072;  // samples kept queued (64 ms at 48 kHz)

    // Opens the default device, or returns nullptr with `error` saying why.
    static std::unique_ptr<MixerAudioDevice> Open(std::string& error);
    ~MixerAudioDevice() override;
    MixerAudioDevice(const MixerAudioDevice&) = delete;
    MixerAudioDevice& operator=(const MixerAudioDevice&) = delete;

    int SampleRate() const override { return rate_; }
    size_t SamplesWanted(float realSeconds) override;
    void Submit(std::span<const float> samples) override;
    void SetPaused(bool paused) override;

private:
    MixerAudioDevice(int rate, int channels);
    // SDL2_mixer's music hook: the device's buffer of interleaved float frames.
    static void Fill(void* self, unsigned char* stream, int bytes);

    int rate_;
    int channels_;
    SampleRing ring_;
    std::vector<float> mono_;  // the callback's scratch, made with the device
    std::atomic<bool> paused_{false};
    std::atomic<bool> dropQueued_{false};  // the callback drops what was queued before a pause
};

}  // namespace engine
