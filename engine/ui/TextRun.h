#pragma once
// One piece of a label's text after its <sprite=N> tags are taken out: plain text (a range
// of the label's string) or the index of a sprite of the label's sprite asset.

#include <cstdint>

namespace engine {

struct TextRun {
    enum class Kind : uint8_t { Text, Sprite };

    Kind kind = Kind::Text;
    uint32_t start = 0;    // Text: byte offset into the label's text
    uint32_t length = 0;   // Text: byte count
    int spriteIndex = -1;  // Sprite: index into the sprite asset

    bool operator==(const TextRun&) const = default;
};

}  // namespace engine
