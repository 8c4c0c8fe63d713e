#pragma once
// Time spans written as sec(2) or sec(0.5f).

#include <chrono>

namespace Extensions {

using TimeSpan = std::chrono::duration<double>;

// `value` seconds, for an integer, a float or a double.
constexpr TimeSpan sec(double value) {
    return TimeSpan(value);
}

}  // namespace Extensions
