#pragma once
// Splits a label's text at its inline sprite tags. A tag is exactly "<sprite=N>" with N one
// to nine decimal digits; anything else that looks like a tag ("<sprite=>", "<sprite=-1>",
// "<b>", an unclosed "<sprite=3") stays in the text as it stands. Neighbouring text merges
// into one run; an empty text gives no runs.

#include <string_view>
#include <vector>

#include "engine/ui/TextRun.h"

namespace engine {

class SpriteTagParser {
public:
    // Replaces the contents of `runs` (keeping its capacity).
    static void Parse(std::string_view text, std::vector<TextRun>& runs);
};

}  // namespace engine
