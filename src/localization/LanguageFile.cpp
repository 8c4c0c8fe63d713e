/*
 * Turns the bytes of a language file into header fields and entries, and checks whether a header
 * can found a new language. ParseLanguageFile lets KeptLines cut, repair and filter the text, then
 * reads the entries and, last, the header, so a file with a repeated key comes back with an empty
 * header. Repair has to come before the blank-line test, because NextCodePoint reads continuation
 * bytes without checking that they exist. The functions share no state and report faults in their
 * results.
 */
#include "src/localization/LanguageFile.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>

namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";  // U+FFFD

// Decodes the code point at `at` of valid UTF-8 and moves past it.
uint32_t NextCodePoint(std::string_view text, size_t& at) {
    const auto lead = static_cast<uint8_t>(text[at]);
    const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    // The mask keeps the payload bits of the lead byte: for three bytes 0x7F >> 3 is 0x0F. E2 80
    // 83 thus goes 0x2, 0x80, 0x2003, which is white space.
    uint32_t codePoint = length == 1 ? lead : lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        codePoint = (codePoint << 6) | (static_cast<uint8_t>(text[at + i]) & 0x3F);
    }
    at += length;
    return codePoint;
}

// Unicode white space (the Zs, Zl and Zp categories and the controls 9-13, 0x85).
bool IsWhiteSpace(uint32_t c) {
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F ||
           c == 0x205F || c == 0x3000;
}

bool IsBlank(std::string_view line) {
    for (size_t at = 0; at < line.size();) {
        if (!IsWhiteSpace(NextCodePoint(line, at))) {
            return false;
        }
    }
    return true;
}

struct Line {
    std::string text;  // repaired UTF-8
    int number;        // from 1; CR LF ends one line
};

// The non-empty pieces between CR and LF, repaired, without comments and blank lines. The
// numbers of lines that needed repair go to `repairedLines`. Line ends are ASCII, which no
// multi-byte sequence contains, so cutting before decoding splits no character.
std::vector<Line> KeptLines(std::string_view text, std::vector<int>& repairedLines) {
    std::vector<Line> lines;
    int number = 1;
    size_t start = 0;
    // Runs one step past the last byte, so that a final line without a line end is also closed.
    for (size_t at = 0; at <= text.size(); ++at) {
        if (at < text.size() && text[at] != '\r' && text[at] != '\n') {
            continue;
        }
        bool repaired = false;
        std::string line = RepairUtf8(text.substr(start, at - start), &repaired);
        if (repaired) {
            repairedLines.push_back(number);
        }
        // Only a "#" in the first column makes a comment; with a space before it the line is kept
        // and read as an entry.
        if (!line.empty() && line.front() != '#' && !IsBlank(line)) {
            lines.push_back({std::move(line), number});
        }
        const bool crLf = at + 1 < text.size() && text[at] == '\r' && text[at + 1] == '\n';
        at += crLf ? 1 : 0;
        start = at + 1;
        ++number;
    }
    return lines;
}

// The next non-empty piece of `text` cut at `separator`, from `at` on; empty when none is left.
std::string_view NextPiece(std::string_view text, char separator, size_t& at) {
    // Skipping leading separators is what drops empty pieces: "k==v" gives "k" and then "v".
    while (at < text.size() && text[at] == separator) {
        ++at;
    }
    // With no separator left find returns npos, which min turns into the end of the text.
    const size_t end = std::min(text.find(separator, at), text.size());
    const std::string_view piece = text.substr(at, end - at);
    at = end;
    return piece;
}

std::string Quoted(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

}  // namespace

std::string RepairUtf8(std::string_view text, bool* replaced) {
    std::string out;
    out.reserve(text.size());
    size_t at = 0;
    while (at < text.size()) {
        const auto lead = static_cast<uint8_t>(text[at]);
        if (lead < 0x80) {
            out += static_cast<char>(lead);
            ++at;
            continue;
        }
        // The length a lead byte announces and the range of its second byte, which rules out
        // overlong forms, surrogates and values past U+10FFFF.
        int length = 0;
        // Continuation bytes lie in 80..BF; a few leads narrow this for the second byte. E0 80 80
        // would spell zero in three bytes, ED A0 80 is the surrogate U+D800, and F4 90 80 80 is
        // U+110000.
        uint8_t low = 0x80;
        uint8_t high = 0xBF;
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            low = lead == 0xE0 ? 0xA0 : low;
            high = lead == 0xED ? 0x9F : high;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            low = lead == 0xF0 ? 0x90 : low;
            high = lead == 0xF4 ? 0x8F : high;
        }
        size_t next = at + 1;
        int taken = 1;
        // Stops at the first byte that does not fit without consuming it, so it is read afresh as
        // a possible lead: E2 82 41 gives one U+FFFD and then "A". A byte that cannot lead leaves
        // length at 0 and is replaced alone.
        while (length > 0 && taken < length && next < text.size()) {
            const auto byte = static_cast<uint8_t>(text[next]);
            if (byte < (taken == 1 ? low : 0x80) || byte > (taken == 1 ? high : 0xBF)) {
                break;
            }
            ++next;
            ++taken;
        }
        if (length > 0 && taken == length) {
            out.append(text.substr(at, static_cast<size_t>(length)));
        } else {  // one replacement for the longest start of a sequence that was well formed
            out.append(kReplacement);
            // The flag is never cleared here, so the caller has to start it at false.
            if (replaced) {
                *replaced = true;
            }
        }
        at = next;
    }
    return out;
}

LanguageFileParse ParseLanguageFile(std::string_view text) {
    LanguageFileParse parse;
    const std::vector<Line> lines = KeptLines(text, parse.repairedLines);
    if (lines.empty()) {
        parse.error = "no line left after comments and blank lines: the header is missing";
        return parse;
    }
    for (size_t i = 1; i < lines.size(); ++i) {
        size_t at = 0;
        const std::string_view key = NextPiece(lines[i].text, '=', at);
        const std::string_view value = NextPiece(lines[i].text, '=', at);
        // Testing the value covers a missing key too, since pieces fill from the left: "=v" gives
        // the key "v" and no value.
        if (value.empty()) {
            parse.skippedLines.push_back(lines[i].number);
            continue;
        }
        // emplace leaves an existing entry alone and returns false, which exposes the repeated
        // key.
        if (!parse.entries.emplace(key, value).second) {
            parse.error =
                "line " + std::to_string(lines[i].number) + ": key " + Quoted(key) + " repeated";
            return parse;
        }
    }
    size_t at = 0;
    // Empty fields close up, so in "English;;10;0" the 10 becomes the second field. A line of ";"
    // alone gives an empty header and no error.
    for (std::string_view field = NextPiece(lines[0].text, ';', at); !field.empty();
         field = NextPiece(lines[0].text, ';', at)) {
        parse.header.emplace_back(field);
    }
    return parse;
}

std::optional<int> ParseHeaderInteger(std::string_view field) {
    constexpr std::string_view kSpace = " \t\n\v\f\r";
    const size_t first = field.find_first_not_of(kSpace);
    if (first == std::string_view::npos) {
        return std::nullopt;
    }
    field = field.substr(first, field.find_last_not_of(kSpace) - first + 1);
    const bool negative = field.front() == '-';
    if (field.front() == '+' || negative) {
        field.remove_prefix(1);
    }
    // Digits only: from_chars would also take a second sign.
    if (field.empty() || field.find_first_not_of("0123456789") != std::string_view::npos) {
        return std::nullopt;
    }
    // Wider than int, so that 2147483648 still fits before the sign makes it the lowest int. On
    // overflow from_chars reports an error and leaves the 0.
    int64_t magnitude = 0;
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), magnitude);
    const int64_t value = negative ? -magnitude : magnitude;
    if (error != std::errc{} || value < std::numeric_limits<int>::min() ||
        value > std::numeric_limits<int>::max()) {
        return std::nullopt;
    }
    return static_cast<int>(value);
}

std::string NewLanguageHeaderError(const std::vector<std::string>& header, size_t fontCount) {
    const auto quoted = [](std::string_view text) { return "\"" + std::string(text) + "\""; };
    // Comes first because the checks below index fields 2 and 3.
    if (header.size() < 4) {
        return "the header needs name;code;system;font, found " + std::to_string(header.size()) +
               " field(s)";
    }
    if (!ParseHeaderInteger(header[2])) {
        return "system-language number " + quoted(header[2]) + " is not a decimal integer";
    }
    const std::optional<int> font = ParseHeaderInteger(header[3]);
    if (!font) {
        return "font index " + quoted(header[3]) + " is not a decimal integer";
    }
    // The sign is tested before the cast: -2 would become SIZE_MAX - 1, which passes when the
    // limit is SIZE_MAX.
    if (*font < 0 || static_cast<size_t>(*font) >= fontCount) {
        return "font index " + std::to_string(*font) + " is outside LanguageFonts (" +
               std::to_string(fontCount) + " font(s))";
    }
    return {};
}

size_t FontIndexLimit(const std::vector<std::string>& languageFonts) {
    // SIZE_MAX lets any non-negative index through.
    return languageFonts.empty() ? SIZE_MAX : languageFonts.size();
}

std::string LanguageFontPath(std::string_view fontName) {
    return "Fonts/" + std::string(fontName) + ".ttf";
}
