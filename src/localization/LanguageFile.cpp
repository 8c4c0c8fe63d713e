#include "src/localization/LanguageFile.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>

namespace {

// Offset of the first byte that breaks UTF-8 (overlong forms, surrogates and values past
// U+10FFFF included), or npos when the whole text is valid.
size_t FirstInvalidUtf8(std::string_view text) {
    size_t at = 0;
    while (at < text.size()) {
        const auto lead = static_cast<uint8_t>(text[at]);
        int length = 0;
        uint32_t min = 0;
        uint32_t codePoint = 0;
        if (lead < 0x80) {
            ++at;
            continue;
        } else if ((lead & 0xE0) == 0xC0) {
            length = 2, min = 0x80, codePoint = lead & 0x1F;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3, min = 0x800, codePoint = lead & 0x0F;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4, min = 0x10000, codePoint = lead & 0x07;
        } else {
            return at;
        }
        if (text.size() - at < static_cast<size_t>(length)) {
            return at;
        }
        for (int i = 1; i < length; ++i) {
            const auto next = static_cast<uint8_t>(text[at + i]);
            if ((next & 0xC0) != 0x80) {
                return at;
            }
            codePoint = (codePoint << 6) | (next & 0x3F);
        }
        if (codePoint < min || codePoint > 0x10FFFF ||
            (codePoint >= 0xD800 && codePoint <= 0xDFFF)) {
            return at;
        }
        at += length;
    }
    return std::string_view::npos;
}

// Decodes the code point at `at` of valid UTF-8 and moves past it.
uint32_t NextCodePoint(std::string_view text, size_t& at) {
    const auto lead = static_cast<uint8_t>(text[at]);
    const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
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
    std::string_view text;
    int number;  // from 1; CR LF ends one line
};

// The non-empty pieces between CR and LF, without comments and blank lines.
std::vector<Line> KeptLines(std::string_view text) {
    std::vector<Line> lines;
    int number = 1;
    size_t start = 0;
    for (size_t at = 0; at <= text.size(); ++at) {
        if (at < text.size() && text[at] != '\r' && text[at] != '\n') {
            continue;
        }
        const std::string_view line = text.substr(start, at - start);
        if (!line.empty() && line.front() != '#' && !IsBlank(line)) {
            lines.push_back({line, number});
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
    while (at < text.size() && text[at] == separator) {
        ++at;
    }
    const size_t end = std::min(text.find(separator, at), text.size());
    const std::string_view piece = text.substr(at, end - at);
    at = end;
    return piece;
}

std::string Quoted(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

}  // namespace

LanguageFileParse ParseLanguageFile(std::string_view text) {
    LanguageFileParse parse;
    if (const size_t bad = FirstInvalidUtf8(text); bad != std::string_view::npos) {
        parse.error = "not UTF-8: byte " + std::to_string(bad) + " is not a valid sequence";
        return parse;
    }
    const std::vector<Line> lines = KeptLines(text);
    if (lines.empty()) {
        parse.error = "no line left after comments and blank lines: the header is missing";
        return parse;
    }
    for (size_t i = 1; i < lines.size(); ++i) {
        size_t at = 0;
        const std::string_view key = NextPiece(lines[i].text, '=', at);
        const std::string_view value = NextPiece(lines[i].text, '=', at);
        if (value.empty()) {
            parse.skippedLines.push_back(lines[i].number);
            continue;
        }
        if (!parse.entries.emplace(key, value).second) {
            parse.error =
                "line " + std::to_string(lines[i].number) + ": key " + Quoted(key) + " repeated";
            return parse;
        }
    }
    size_t at = 0;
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
    int64_t magnitude = 0;
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), magnitude);
    const int64_t value = negative ? -magnitude : magnitude;
    if (error != std::errc{} || value < std::numeric_limits<int>::min() ||
        value > std::numeric_limits<int>::max()) {
        return std::nullopt;
    }
    return static_cast<int>(value);
}
