#pragma once
// PNG encoding of RGBA8 images (libpng).

#include <cstdint>
#include <span>
#include <vector>

namespace engine {

// rgba holds width x height pixels of 4 bytes, bottom row first (the engine's image order);
// the PNG stores them top row first, as image viewers expect. Throws std::invalid_argument
// naming the values when a side is not positive or rgba has the wrong size, and
// std::runtime_error with libpng's message when encoding fails.
std::vector<uint8_t> EncodePng(int width, int height, std::span<const uint8_t> rgba);

}  // namespace engine
