/*
 * Keeps keys in strictly ascending time order and interpolates between neighbours with cubic
 * Hermite weights. The constructor and AddKey both refuse non-finite and duplicate times, and
 * Evaluate depends on that for its binary search and for dividing by the gap between two keys.
 * Linear and EaseInOut only choose tangents and go through the same constructor.
 */
#include "engine/math/AnimationCurve.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <stdexcept>
#include <utility>

namespace engine {

namespace {

bool EarlierThan(const Keyframe& key, float time) {
    return key.time < time;
}

void RequireFiniteTime(float time) {
    if (!std::isfinite(time)) {
        std::ostringstream message;
        message << "AnimationCurve: key time " << time << " is not a finite number";
        throw std::invalid_argument(message.str());
    }
}

AnimationCurve TwoKeys(float t0, float v0, float t1, float v1, float tangent) {
    // The constructor would throw on two keys at one time, so they collapse into one that holds
    // v0.
    if (t0 == t1) {
        return AnimationCurve({Keyframe{t0, v0, 0.f, 0.f}});
    }
    return AnimationCurve({Keyframe{t0, v0, tangent, tangent}, Keyframe{t1, v1, tangent, tangent}});
}

}  // namespace

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {
    // Checked before sorting, since a NaN time would break the ordering std::sort requires.
    for (const Keyframe& key : keys_) {
        RequireFiniteTime(key.time);
    }
    std::sort(keys_.begin(), keys_.end(),
              [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
    const auto twin =
        std::adjacent_find(keys_.begin(), keys_.end(),
                           [](const Keyframe& a, const Keyframe& b) { return a.time == b.time; });
    if (twin != keys_.end()) {
        std::ostringstream message;
        message << "AnimationCurve: two keys at time " << twin->time;
        throw std::invalid_argument(message.str());
    }
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
    // Tangents equal to the chord's slope make the cubic a straight line: (0, 0) to (2, 10) gives
    // 5.
    return TwoKeys(t0, v0, t1, v1, t0 == t1 ? 0.f : (v1 - v0) / (t1 - t0));
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
    return TwoKeys(t0, v0, t1, v1, 0.f);
}

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) {
        return 0.f;
    }
    if (!(time > keys_.front().time)) {
        return keys_.front().value;  // also for NaN
    }
    if (time >= keys_.back().time) {
        return keys_.back().value;
    }
    // first.time < time < second.time here.
    const auto next = std::lower_bound(keys_.begin(), keys_.end(), time, EarlierThan);
    // Stepping back is valid because time is past the first key, so next is never begin().
    const Keyframe& first = *(next - 1);
    const Keyframe& second = *next;
    const float slopeOut = first.outTangent;
    const float slopeIn = second.inTangent;
    if (!std::isfinite(slopeOut) || !std::isfinite(slopeIn)) {
        return first.value;
    }
    const float span = second.time - first.time;
    const float s = (time - first.time) / span;
    const float s2 = s * s;
    const float s3 = s2 * s;
    // Tangents are slopes per unit of time while s runs from 0 to 1, hence the factor span. Easing
    // from 0 to 10 over times 0 to 2, time 0.5 gives s = 0.25, a second weight of 0.15625 and a
    // value of 1.5625.
    return (2.f * s3 - 3.f * s2 + 1.f) * first.value + (s3 - 2.f * s2 + s) * span * slopeOut +
           (-2.f * s3 + 3.f * s2) * second.value + (s3 - s2) * span * slopeIn;
}

int AnimationCurve::AddKey(Keyframe key) {
    RequireFiniteTime(key.time);
    // The first key not earlier than the new one is both the only possible duplicate and the
    // insertion point.
    const auto at = std::lower_bound(keys_.begin(), keys_.end(), key.time, EarlierThan);
    if (at != keys_.end() && at->time == key.time) {
        return -1;
    }
    const auto inserted = keys_.insert(at, key);  // may reallocate: take begin() after it
    return static_cast<int>(inserted - keys_.begin());
}

}  // namespace engine
