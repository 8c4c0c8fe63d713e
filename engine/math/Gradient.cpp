/*
 * Evaluates a colour ramp from two independent key lists, one for colour and one for alpha, whose
 * counts and times may differ. SetKeys validates and sorts both lists, and Evaluate then searches
 * each with FindSpan and blends the two keys it returns. A list without keys is never searched and
 * leaves its default in place.
 */
#include "engine/math/Gradient.h"

#include <algorithm>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/math/Mathf.h"

namespace engine {

namespace {

// The two keys around t and how far t lies from the first to the second.
struct KeySpan {
    std::size_t from;
    std::size_t to;
    float fraction;
};

// Needs sorted, non-empty keys: with none, index - 1 would wrap around.
template <typename Key>
KeySpan FindSpan(const std::vector<Key>& keys, float t, GradientMode mode) {
    const auto next = std::partition_point(keys.begin(), keys.end(),
                                           [t](const Key& key) { return key.time < t; });
    const auto index = static_cast<std::size_t>(next - keys.begin());
    if (index == keys.size()) {
        return {index - 1, index - 1, 0.f};
    }
    // Naming the same key twice with fraction 0 lets the caller blend without a special case.
    if (index == 0 || mode == GradientMode::Fixed) {
        return {index, index, 0.f};
    }
    // keys[index - 1].time < t <= keys[index].time, so the span is never empty.
    const float start = keys[index - 1].time;
    // With keys at 0, 0.5 and 1, t = 0.75 gives keys 1 and 2 and fraction 0.5. Where two keys
    // share a time, t at that time ends on the first and anything later starts from the last,
    // which makes a hard edge.
    return {index - 1, index, (t - start) / (keys[index].time - start)};
}

template <typename Key>
void Validate(const std::vector<Key>& keys, const char* kind) {
    if (keys.size() > Gradient::MaxKeys) {
        throw std::invalid_argument("Gradient: " + std::to_string(keys.size()) + " " + kind +
                                    " keys, at most " + std::to_string(Gradient::MaxKeys) +
                                    " are allowed");
    }
    for (std::size_t i = 0; i < keys.size(); ++i) {
        // Written as a negated range test so that a NaN time fails too.
        if (!(keys[i].time >= 0.f && keys[i].time <= 1.f)) {
            std::ostringstream message;
            message << "Gradient: " << kind << " key " << i << " has time " << keys[i].time
                    << ", expected 0..1";
            throw std::invalid_argument(message.str());
        }
    }
}

template <typename Key>
void SortByTime(std::vector<Key>& keys) {
    // Stability matters for keys that share a time: their given order decides which colour lies on
    // which side of the edge.
    std::stable_sort(keys.begin(), keys.end(),
                     [](const Key& a, const Key& b) { return a.time < b.time; });
}

}  // namespace

Gradient::Gradient(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys,
                   GradientMode mode)
    : mode_(mode) {
    SetKeys(std::move(colorKeys), std::move(alphaKeys));
}

void Gradient::SetKeys(std::vector<GradientColorKey> colorKeys,
                       std::vector<GradientAlphaKey> alphaKeys) {
    // Both lists are checked before either member changes, so a bad alpha list cannot leave new
    // colours beside old alphas.
    Validate(colorKeys, "colour");
    Validate(alphaKeys, "alpha");
    SortByTime(colorKeys);
    SortByTime(alphaKeys);
    colorKeys_ = std::move(colorKeys);
    alphaKeys_ = std::move(alphaKeys);
}

Color Gradient::Evaluate(float t) const {
    Color result = Color::White();
    if (!colorKeys_.empty()) {
        const KeySpan span = FindSpan(colorKeys_, t, mode_);
        result = Color::Lerp(colorKeys_[span.from].color, colorKeys_[span.to].color, span.fraction);
    }
    // Overwrites the alpha that Lerp blended from the colour keys.
    result.a = 1.f;
    if (!alphaKeys_.empty()) {
        const KeySpan span = FindSpan(alphaKeys_, t, mode_);
        result.a =
            Mathf::Lerp(alphaKeys_[span.from].alpha, alphaKeys_[span.to].alpha, span.fraction);
    }
    return result;
}

}  // namespace engine
