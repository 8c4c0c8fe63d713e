/*
 * Update sums real time and frames until the interval is reached, stores their quotient, restarts
 * both sums and writes the rounded figure if a label is set.
 */
#include "src/extras/FrameRateCounter.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>
#include <string>
#include <string_view>

void FrameRateCounter::SetUpdateInterval(float seconds) {
    // NaN would slip past the `<= 0` test and then end an interval on every frame, hence the
    // finiteness test.
    if (!std::isfinite(seconds) || seconds <= 0.f) {
        throw std::invalid_argument("FrameRateCounter update interval must be positive, not " +
                                    std::to_string(seconds));
    }
    updateInterval_ = seconds;
}

void FrameRateCounter::Update() {
    elapsed_ += engine::Time::UnscaledDeltaTime();
    ++frames_;
    if (elapsed_ < updateInterval_) {
        return;
    }
    // Divides by the time really elapsed, not the nominal interval: 31 frames in 0.52 s give 59.6,
    // shown as 60.
    framesPerSecond_ = static_cast<float>(frames_) / elapsed_;
    elapsed_ = 0.f;
    frames_ = 0;
    if (!label_) {
        return;
    }
    char text[24];  // short enough for the string's inline buffer: no allocation
    // The number may use 16 of the 24 characters, which leaves room for the four of the suffix.
    char* end = std::to_chars(text, text + 16, std::lround(framesPerSecond_)).ptr;
    constexpr std::string_view suffix = " FPS";
    end = std::copy(suffix.begin(), suffix.end(), end);
    label_->SetText(std::string_view(text, static_cast<size_t>(end - text)));
}
