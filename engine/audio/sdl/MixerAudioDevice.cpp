/*
 * Feeds mono samples made on the main thread to SDL2_mixer's audio callback through a ring.
 * SamplesWanted says how many samples to bring, Submit queues them, and Fill drains them on the
 * audio thread, copying each one to every channel. The two threads share only the ring and two
 * atomic flags.
 */
#include "engine/audio/sdl/MixerAudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cstring>

namespace engine {
namespace {

constexpr int kChunkFrames = 1024;

}  // namespace

MixerAudioDevice::MixerAudioDevice(int rate, int channels)
    : rate_(rate), channels_(channels), ring_(16384), mono_(16384) {}

std::unique_ptr<MixerAudioDevice> MixerAudioDevice::Open(std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    // No format changes allowed: SDL converts to the device, so the hook always sees floats.
    if (Mix_OpenAudioDevice(RequestedRate, AUDIO_F32SYS, 2, kChunkFrames, nullptr, 0) != 0) {
        error = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    int rate = 0;
    Uint16 format = 0;
    int channels = 0;
    Mix_QuerySpec(&rate, &format, &channels);
    std::unique_ptr<MixerAudioDevice> device(new MixerAudioDevice(rate, channels));
    // The hook holds a raw pointer, so the device must stay at this address until the destructor
    // unhooks it.
    Mix_HookMusic(&MixerAudioDevice::Fill, device.get());
    return device;
}

MixerAudioDevice::~MixerAudioDevice() {
    Mix_HookMusic(nullptr, nullptr);  // waits for a running callback (SDL locks the device)
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

size_t MixerAudioDevice::SamplesWanted(float realSeconds) {
    if (paused_.load(std::memory_order_relaxed)) {
        return 0;
    }
    // Two frames ahead when frames are long (a slow phone), so the device never runs dry
    // between them.
    const auto twoFrames =
        static_cast<size_t>(2.f * std::max(realSeconds, 0.f) * static_cast<float>(rate_));
    // At 48000 Hz a 1/60 s frame needs about 1600 samples, so Latency's 3072 wins; a 0.125 s frame
    // raises the target to 12000. The ring's capacity caps it.
    const size_t target = std::min(std::max(Latency, twoFrames), ring_.Capacity());
    const size_t queued = ring_.Size();
    return queued < target ? std::min(target - queued, MaxFramesPerSubmit) : 0;
}

void MixerAudioDevice::Submit(std::span<const float> samples) {
    ring_.Write(samples);
}

void MixerAudioDevice::SetPaused(bool paused) {
    if (paused) {
        // Only a request: the ring's tail belongs to the reader, so the callback does the
        // dropping.
        dropQueued_.store(true, std::memory_order_release);
    }
    paused_.store(paused, std::memory_order_release);
}

void MixerAudioDevice::Fill(void* self, unsigned char* stream, int bytes) {
    auto& device = *static_cast<MixerAudioDevice*>(self);
    auto* out = reinterpret_cast<float*>(stream);
    // With two channels, 8192 bytes are 8192 / 4 / 2 = 1024 frames.
    const size_t frames = static_cast<size_t>(bytes) / sizeof(float) / device.channels_;
    // The exchange clears the request as it reads it, so it is served once. It comes before the
    // pause check, so the ring is emptied during the pause too.
    if (device.dropQueued_.exchange(false, std::memory_order_acq_rel)) {
        device.ring_.Drop();
    }
    if (device.paused_.load(std::memory_order_acquire) || frames > device.mono_.size()) {
        std::memset(stream, 0, static_cast<size_t>(bytes));
        return;
    }
    const std::span<float> mono(device.mono_.data(), frames);
    device.ring_.Read(mono);
    for (size_t frame = 0; frame < frames; ++frame) {
        for (int channel = 0; channel < device.channels_; ++channel) {
            out[frame * device.channels_ + channel] = mono[frame];
        }
    }
}

}  // namespace engine
