#pragma once
// UTF-8 decoding for text layout.

#include <cstddef>
#include <string_view>

namespace engine {

// The code point that starts at text[offset], moving offset past it. A malformed or cut-off
// sequence gives U+FFFD and moves one byte, so every byte is consumed. offset < text.size().
char32_t NextCodepoint(std::string_view text, size_t& offset);

}  // namespace engine
