#include "engine/audio/sdl/SdlAudioDevice.h"

#include <SDL.h>

#include <algorithm>

namespace engine {

std::unique_ptr<SdlAudioDevice> SdlAudioDevice::Open(std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    // One channel of floats, as the mixer makes them: SDL converts to the device's layout.
    SDL_AudioSpec wanted{};
    wanted.freq = RequestedRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 1;
    wanted.samples = 1024;
    SDL_AudioSpec got{};
    const SDL_AudioDeviceID id =
        SDL_OpenAudioDevice(nullptr, 0, &wanted, &got, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (id == 0) {
        error = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    SDL_PauseAudioDevice(id, 0);
    return std::unique_ptr<SdlAudioDevice>(new SdlAudioDevice(id, got.freq));
}

SdlAudioDevice::~SdlAudioDevice() {
    SDL_CloseAudioDevice(id_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

size_t SdlAudioDevice::SamplesWanted(float realSeconds) {
    if (paused_) {
        return 0;
    }
    // Two frames ahead when frames are long (a slow phone), so the device never runs dry
    // between them.
    const auto twoFrames =
        static_cast<size_t>(2.f * std::max(realSeconds, 0.f) * static_cast<float>(rate_));
    const size_t target = std::min(std::max(Latency, twoFrames), MaxQueued);
    const size_t queued = SDL_GetQueuedAudioSize(id_) / sizeof(float);
    return queued < target ? std::min(target - queued, MaxFramesPerSubmit) : 0;
}

void SdlAudioDevice::Submit(std::span<const float> samples) {
    SDL_QueueAudio(id_, samples.data(), static_cast<Uint32>(samples.size_bytes()));
}

void SdlAudioDevice::SetPaused(bool paused) {
    paused_ = paused;
    SDL_PauseAudioDevice(id_, paused ? 1 : 0);
    if (paused) {
        SDL_ClearQueuedAudio(id_);
    }
}

}  // namespace engine
