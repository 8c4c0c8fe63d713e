#pragma once
// A float curve over time made of keys with tangents, evaluated as cubic Hermite segments.

#include <vector>

namespace engine {

struct Keyframe {
    float time = 0.f;
    float value = 0.f;
    float inTangent = 0.f;   // slope arriving at the key
    float outTangent = 0.f;  // slope leaving the key
};

class AnimationCurve {
public:
    AnimationCurve() = default;
    // Sorts the keys by time. Throws std::invalid_argument naming the time when a key time is
    // not finite or two keys share a time.
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // Straight from (t0, v0) to (t1, v1); one key when the times are equal.
    static AnimationCurve Linear(float t0, float v0, float t1, float v1);
    // Flat at both ends, smooth in between; one key when the times are equal.
    static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);

    // The value at time; the first and last values hold beyond the keys, 0 without keys.
    // A segment with an infinite tangent steps: it keeps its first key's value.
    float Evaluate(float time) const;

    // Inserts in time order and returns the key's index, or -1 (curve unchanged) when a key has
    // that time already. Throws std::invalid_argument when the time is not finite.
    int AddKey(Keyframe key);
    const std::vector<Keyframe>& Keys() const { return keys_; }
    int Length() const { return static_cast<int>(keys_.size()); }
    float LastKeyTime() const { return keys_.empty() ? 0.f : keys_.back().time; }

private:
    std::vector<Keyframe> keys_;  // sorted by time, no two at the same time
};

}  // namespace engine
