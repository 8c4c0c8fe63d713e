#pragma once
// The world's vibration (a WorldService): Pulse asks for one buzz of the device. The host
// gives it the platform's motor (the browser's navigator.vibrate, SDL's haptics where the
// device has them); without one, as in headless runs, a pulse is only counted and raised on
// OnPulse, which tests read. Switched off (the vibration toggle), pulses do nothing at all.
// Main thread only.

#include <cstdint>
#include <functional>

#include "engine/core/CallbackList.h"
#include "engine/core/WorldService.h"

namespace engine {

class World;

class Vibration : public WorldService {
public:
    using Motor = std::function<void(int milliseconds)>;

    explicit Vibration(World& world);

    void Pulse(int milliseconds);
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled) { enabled_ = enabled; }
    // The platform's motor; an empty one leaves pulses to OnPulse alone.
    void SetMotor(Motor motor) { motor_ = std::move(motor); }

    uint64_t PulseCount() const { return pulseCount_; }
    CallbackList<int>& OnPulse() { return onPulse_; }  // (milliseconds), for every pulse made

private:
    bool enabled_ = true;
    Motor motor_;
    uint64_t pulseCount_ = 0;
    CallbackList<int> onPulse_;
};

}  // namespace engine
