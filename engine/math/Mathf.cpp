/*
 * Implements the stepping, wrapping and rounding helpers. DeltaAngle and PingPong build on Repeat,
 * and the three integer conversions round first and then saturate.
 */
#include "engine/math/Mathf.h"

#include <algorithm>
#include <climits>

namespace engine {

namespace {

// Float-to-int casts out of range are undefined; designer data may hold such values.
int ToIntSaturated(float value) {
    if (std::isnan(value)) {
        return 0;
    }
    if (value <= static_cast<float>(INT_MIN)) {
        return INT_MIN;
    }
    // INT_MAX as a float rounds up to 2147483648, which no int holds, so equality must saturate
    // too.
    if (value >= static_cast<float>(INT_MAX)) {
        return INT_MAX;
    }
    return static_cast<int>(value);
}

}  // namespace

float Mathf::MoveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) {
        return target;
    }
    return current + Sign(target - current) * maxDelta;
}

bool Mathf::Approximately(float a, float b) {
    // The small floor lets 0 match 0, since the comparison below is strict.
    const float tolerance = std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), Epsilon * 8.f);
    return std::fabs(b - a) < tolerance;
}

float Mathf::Repeat(float t, float length) {
    if (!(length > 0.f)) {
        return 0.f;
    }
    // floor wraps negatives upwards: -30 with length 360 gives 330. Clamp absorbs rounding error.
    return Clamp(t - std::floor(t / length) * length, 0.f, length);
}

float Mathf::DeltaAngle(float current, float target) {
    // From 10 to 350 this is 340, returned as -20.
    const float delta = Repeat(target - current, 360.f);
    return delta > 180.f ? delta - 360.f : delta;
}

float Mathf::PingPong(float t, float length) {
    return length - std::fabs(Repeat(t, length * 2.f) - length);
}

int Mathf::RoundToInt(float value) {
    // nearbyint follows the default rounding mode, round-half-to-even.
    return ToIntSaturated(std::nearbyint(value));
}

int Mathf::FloorToInt(float value) {
    return ToIntSaturated(std::floor(value));
}

int Mathf::CeilToInt(float value) {
    return ToIntSaturated(std::ceil(value));
}

}  // namespace engine
