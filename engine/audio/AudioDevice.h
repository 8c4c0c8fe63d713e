#pragma once
// Where the mixer's output goes: mono float samples at the device's rate, handed over once a
// frame on the main thread. The null device keeps them for tests; the SDL device
// (engine/audio/sdl) plays them.

#include <cstddef>
#include <span>

namespace engine {

class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    virtual int SampleRate() const = 0;
    // How many samples the mixer should make at the end of a frame that took `realSeconds`;
    // at most MaxFramesPerSubmit.
    virtual size_t SamplesWanted(float realSeconds) = 0;
    // The samples made for this frame (SamplesWanted of them).
    virtual void Submit(std::span<const float> samples) = 0;
    // A paused device plays silence and wants nothing until resumed.
    virtual void SetPaused(bool paused) = 0;

    static constexpr size_t MaxFramesPerSubmit = 8192;
};

}  // namespace engine
