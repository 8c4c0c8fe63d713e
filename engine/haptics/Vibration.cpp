/*
 * Counts each accepted pulse before passing it to the motor, if set, and then to listeners.
 */
#include "engine/haptics/Vibration.h"

namespace engine {

Vibration::Vibration(World& /*world*/) {}

void Vibration::Pulse(int milliseconds) {
    if (!enabled_ || milliseconds <= 0) {
        return;
    }
    ++pulseCount_;
    if (motor_) {
        motor_(milliseconds);
    }
    onPulse_.Invoke(milliseconds);
}

}  // namespace engine
