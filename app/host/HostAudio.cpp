/*
 * Connects the world's mixer and vibration to real devices for as long as the object lives. Each
 * is optional and independent of the other: hasSound_ and rumble_ record which one was connected,
 * and the destructor undoes just those. The world is held by reference and must outlive the
 * object.
 */
#include "app/host/HostAudio.h"

#include <SDL.h>

#include <string>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/sdl/MixerAudioDevice.h"
#include "engine/core/World.h"
#include "engine/haptics/Vibration.h"
#include "engine/log/Debug.h"

namespace app {

// SDL's first haptic device with a simple rumble, open while the host runs.
struct HostAudio::Rumble {
    SDL_Haptic* haptic = nullptr;

    static std::shared_ptr<Rumble> Open() {
        if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) {
            return nullptr;
        }
        // Made right after the subsystem starts, so its destructor balances the start on every
        // later return, also when no device is found.
        auto rumble = std::make_shared<Rumble>();
        for (int i = 0; i < SDL_NumHaptics() && !rumble->haptic; ++i) {
            SDL_Haptic* haptic = SDL_HapticOpen(i);
            if (haptic && SDL_HapticRumbleInit(haptic) == 0) {
                // Setting this ends the loop; a device that opens but cannot do a simple rumble is
                // closed and the next one is tried.
                rumble->haptic = haptic;
            } else if (haptic) {
                SDL_HapticClose(haptic);
            }
        }
        return rumble->haptic ? rumble : nullptr;
    }
    ~Rumble() {
        if (haptic) {
            SDL_HapticClose(haptic);
        }
        SDL_QuitSubSystem(SDL_INIT_HAPTIC);
    }
    void Pulse(int milliseconds) const {
        SDL_HapticRumblePlay(haptic, 0.6f, static_cast<Uint32>(milliseconds));
    }
};

HostAudio::HostAudio(engine::World& world, Options options) : world_(world) {
    std::string error;
    if (auto device = engine::MixerAudioDevice::Open(error)) {
        world.Service<engine::AudioMixer>().SetDevice(std::move(device));
        hasSound_ = true;
    } else {
        engine::Debug::Log("No sound: the audio device does not open (" + error + ")");
    }
    if (options.sdlHaptics && (rumble_ = Rumble::Open())) {
        // The motor keeps its own share of the device, so a pulse cannot reach a closed one.
        world.Service<engine::Vibration>().SetMotor(
            [rumble = rumble_](int milliseconds) { rumble->Pulse(milliseconds); });
    }
}

HostAudio::~HostAudio() {
    if (hasSound_) {
        world_.Service<engine::AudioMixer>().SetDevice(nullptr);
    }
    // Clearing the motor gives up its share, before rumble_ gives up the one held here.
    if (rumble_) {
        world_.Service<engine::Vibration>().SetMotor({});
    }
}

void HostAudio::SetPaused(bool paused) {
    world_.Service<engine::AudioMixer>().Device().SetPaused(paused);
}

}  // namespace app
