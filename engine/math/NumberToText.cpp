#include "engine/math/NumberToText.h"

#include <array>
#include <charconv>

namespace engine {
namespace {

template <class T>
std::string Shortest(T value) {
    std::array<char, 32> buffer;  // the longest shortest form of a double is 24 characters
    const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    (void)error;  // the buffer fits every value
    return std::string(buffer.data(), end);
}

}  // namespace

std::string NumberToText(float value) {
    return Shortest(value);
}

std::string NumberToText(double value) {
    return Shortest(value);
}

}  // namespace engine
