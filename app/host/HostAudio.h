#pragma once
// The machine's sound and vibration for the world, while the host runs: the mixer plays on the
// audio device (SDL2_mixer) and, where SDL finds a haptic device, pulses rumble it. Without a
// device the world keeps its null device (the run is silent) and says so once in the log. At
// the end the world gets its null device back, before SDL goes.

#include <memory>

namespace engine {
class World;
}

namespace app {

class HostAudio {
public:
    struct Options {
        bool sdlHaptics = true;  // the browser vibrates through navigator.vibrate instead
    };

    HostAudio(engine::World& world, Options options);
    ~HostAudio();
    HostAudio(const HostAudio&) = delete;
    HostAudio& operator=(const HostAudio&) = delete;

    bool HasSound() const { return hasSound_; }
    // A paused device plays silence (a hidden page); the mixer makes nothing meanwhile.
    void SetPaused(bool paused);

private:
    struct Rumble;

    engine::World& world_;
    bool hasSound_ = false;
    std::shared_ptr<Rumble> rumble_;
};

}  // namespace app
