#pragma once
// The mixer's output on the machine's audio device, through SDL's own audio queue (SDL's
// driver; in the browser a Web Audio context). The main thread queues each frame's samples and
// SDL feeds them to the device on its audio thread; the mixer keeps about Latency samples
// queued (two frames' worth when frames are longer), and a frame that comes late is heard as a
// short silence, never as old sound. Mixing itself stays on the main thread (AudioMixer), as in
// headless runs.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/audio/AudioDevice.h"

namespace engine {

class SdlAudioDevice : public AudioDevice {
public:
    static constexpr int RequestedRate = 48000;
    static constexpr size_t Latency = 3072;     // samples kept queued (64 ms at 48 kHz)
    static constexpr size_t MaxQueued = 16384;  // never more queued than this

    // Opens the default device, or returns nullptr with `error` saying why.
    static std::unique_ptr<SdlAudioDevice> Open(std::string& error);
    ~SdlAudioDevice() override;
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

    int SampleRate() const override { return rate_; }
    size_t SamplesWanted(float realSeconds) override;
    void Submit(std::span<const float> samples) override;
    // Pausing drops what was queued, so play goes on with new sound.
    void SetPaused(bool paused) override;

private:
    SdlAudioDevice(uint32_t id, int rate) : id_(id), rate_(rate) {}

    uint32_t id_;
    int rate_;
    bool paused_ = false;
};

}  // namespace engine
