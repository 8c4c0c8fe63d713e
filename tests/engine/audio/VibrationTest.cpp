// Vibration pulses reach the motor and OnPulse while enabled, and nothing while disabled.

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/haptics/Vibration.h"

namespace engine {
namespace {

TEST(Vibration, PulsesReachTheMotorAndTheEventOnlyWhileEnabled) {
    World world;
    Vibration& vibration = world.Service<Vibration>();
    std::vector<int> motor;
    std::vector<int> heard;
    vibration.SetMotor([&motor](int ms) { motor.push_back(ms); });
    const Delegate<void(int)> listener([&heard](int ms) { heard.push_back(ms); });
    vibration.OnPulse() += listener;

    vibration.Pulse(40);
    vibration.Pulse(0);  // no buzz of no length
    vibration.SetEnabled(false);
    vibration.Pulse(120);
    vibration.SetEnabled(true);
    vibration.SetMotor({});
    vibration.Pulse(60);  // headless: the event alone

    EXPECT_EQ(motor, (std::vector<int>{40}));
    EXPECT_EQ(heard, (std::vector<int>{40, 60}));
    EXPECT_EQ(vibration.PulseCount(), 2u);
    vibration.OnPulse() -= listener;
}

}  // namespace
}  // namespace engine
