#pragma once
// Numbers as they appear in log lines and UI texts: the shortest decimal text that reads back
// as the same value, so 50.5f is "50.5", 100.f is "100" and 0.25f is "0.25" (never
// "50.500000"). Very large or small values take an exponent ("1e+20"); NaN and infinities
// read "nan", "inf" and "-inf". Any thread.

#include <string>

namespace engine {

std::string NumberToText(float value);
std::string NumberToText(double value);

}  // namespace engine
