/*
 * Scans for each '<' and lets ReadTag decide whether a tag starts there. Text before a tag is held
 * back as a pending range until a tag or the end closes it, which is how rejected tags merge into
 * their surroundings.
 */
#include "engine/ui/SpriteTagParser.h"

namespace engine {
namespace {

constexpr std::string_view kTagStart = "<sprite=";
constexpr size_t kMaxDigits = 9;  // keeps the index inside int

// The index of a tag starting at `at`, with the tag's length; false when none starts there.
bool ReadTag(std::string_view text, size_t at, int& index, size_t& length) {
    if (text.substr(at, kTagStart.size()) != kTagStart) {
        return false;
    }
    size_t end = at + kTagStart.size();
    int value = 0;
    size_t digits = 0;
    while (end < text.size() && text[end] >= '0' && text[end] <= '9' && digits < kMaxDigits) {
        value = value * 10 + (text[end] - '0');
        ++end;
        ++digits;
    }
    // A tenth digit stops the loop and fails here, as it is not '>'.
    if (digits == 0 || end >= text.size() || text[end] != '>') {
        return false;
    }
    index = value;
    length = end + 1 - at;
    return true;
}

}  // namespace

void SpriteTagParser::Parse(std::string_view text, std::vector<TextRun>& runs) {
    runs.clear();
    size_t textStart = 0;
    auto flushText = [&](size_t end) {
        // Skipping empty ranges keeps adjacent tags from producing empty text runs.
        if (end > textStart) {
            runs.push_back({TextRun::Kind::Text, static_cast<uint32_t>(textStart),
                            static_cast<uint32_t>(end - textStart), -1});
        }
    };
    for (size_t at = text.find('<'); at != std::string_view::npos; at = text.find('<', at + 1)) {
        int index = 0;
        size_t length = 0;
        if (!ReadTag(text, at, index, length)) {
            continue;
        }
        flushText(at);
        runs.push_back({TextRun::Kind::Sprite, 0, 0, index});
        textStart = at + length;
        // The loop resumes at at + 1, which is textStart, so a tag directly following is found.
        // "ab<sprite=3>c" gives text (0, 2), sprite 3, then text (12, 1).
        at = textStart - 1;
    }
    flushText(text.size());
}

}  // namespace engine
