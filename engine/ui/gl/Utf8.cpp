/*
 * Decodes one UTF-8 sequence per call: the lead byte gives the length and the first bits, each
 * following byte adds six more, and the finished value is then checked.
 */
#include "engine/ui/gl/Utf8.h"

namespace engine {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

}  // namespace

char32_t NextCodepoint(std::string_view text, size_t& offset) {
    const auto lead = static_cast<unsigned char>(text[offset]);
    int length = 0;
    char32_t codepoint = 0;
    char32_t smallest = 0;  // below this the sequence is an overlong encoding
    if (lead < 0x80) {
        ++offset;
        return lead;
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2;
        codepoint = lead & 0x1F;
        smallest = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        codepoint = lead & 0x0F;
        smallest = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        codepoint = lead & 0x07;
        smallest = 0x10000;
    } else {
        ++offset;
        return kReplacement;
    }
    // Checked before the loop, which would otherwise read past the end of the text.
    if (offset + static_cast<size_t>(length) > text.size()) {
        ++offset;
        return kReplacement;
    }
    for (int i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[offset + static_cast<size_t>(i)]);
        if ((next & 0xC0) != 0x80) {
            ++offset;
            return kReplacement;
        }
        // For E2 82 AC the value goes from 0x2 to 0x82 to 0x20AC, the euro sign.
        codepoint = (codepoint << 6) | (next & 0x3F);
    }
    // C0 80 has a valid shape but gives 0, below its smallest value 0x80, so it is refused.
    // Surrogates and values above 0x10FFFF are refused as well.
    if (codepoint < smallest || codepoint > 0x10FFFF ||
        (codepoint >= 0xD800 && codepoint <= 0xDFFF)) {
        ++offset;
        return kReplacement;
    }
    offset += static_cast<size_t>(length);
    return codepoint;
}

}  // namespace engine
