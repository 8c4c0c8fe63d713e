#pragma once
// Scalar helpers shared by the engine and the game. Angles are in degrees unless a name says
// otherwise; every interpolation clamps its factor to 0..1 unless it is called Unclamped.

#include <cmath>
#include <limits>
#include <numbers>

namespace engine {

class Mathf {
public:
    static constexpr float Deg2Rad = std::numbers::pi_v<float> / 180.f;
    static constexpr float Rad2Deg = 180.f / std::numbers::pi_v<float>;
    // The smallest positive float (a denormal), the floor of Approximately's tolerance.
    static constexpr float Epsilon = std::numeric_limits<float>::denorm_min();

    static float Clamp(float value, float min, float max) {
        return value < min ? min : (value > max ? max : value);
    }
    static int Clamp(int value, int min, int max) {
        return value < min ? min : (value > max ? max : value);
    }
    static float Clamp01(float value) { return Clamp(value, 0.f, 1.f); }

    static float Lerp(float a, float b, float t) { return LerpUnclamped(a, b, Clamp01(t)); }
    static float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
    // Where value lies between a and b, clamped to 0..1; 0 when a equals b.
    static float InverseLerp(float a, float b, float value) {
        return a != b ? Clamp01((value - a) / (b - a)) : 0.f;
    }
    // Steps current towards target by at most maxDelta, never past it.
    static float MoveTowards(float current, float target, float maxDelta);

    // True when a and b differ by less than a millionth of the larger magnitude.
    static bool Approximately(float a, float b);
    // Wraps t into [0, length]; 0 when length is not positive.
    static float Repeat(float t, float length);
    // The shortest signed turn from current to target, in (-180, 180].
    static float DeltaAngle(float current, float target);
    // Bounces t between 0 and length.
    static float PingPong(float t, float length);

    // Rounds half to even (2.5 -> 2, 3.5 -> 4). The integer conversions saturate at the int
    // range and give 0 for NaN.
    static int RoundToInt(float value);
    static int FloorToInt(float value);
    static int CeilToInt(float value);
    static float Sign(float value) { return value >= 0.f ? 1.f : -1.f; }  // Sign(0) is 1
};

}  // namespace engine
