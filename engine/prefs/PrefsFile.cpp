// Format, version 1. Lines end with '\n', the last one included. The first line is
//
//     <marker> 1
//
// where the marker is the application's (kDefaultPrefsMarker when it names none),
// and every other line is one entry, `<type> <key>=<value>`, with type `i` (32-bit integer,
// decimal), `f` (float, the shortest decimal that reads back to the same bits; also `inf`,
// `-inf`, `nan`, `-nan`) or `s` (string). Keys and strings are byte strings written with the
// escapes `\\`, `\n`, `\=` and `\xHH`, which the writer uses for the backslash, newline, `=`,
// and every other control byte; all other bytes, UTF-8 included, are written as they are.
// Keys are unique. Any other line is damage: the parser reports it and reads on, so one bad
// line costs only that entry; a file without the header is not read at all.
//
// The reader also takes what an editor makes of a written file: a UTF-8 byte order mark before
// the header, "\r\n" line ends (when the header line has one, every line's final '\r' is part
// of its end) and a last line without its '\n'.

#include "engine/prefs/PrefsFile.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

namespace engine {
namespace {

constexpr std::string_view kByteOrderMark = "\xef\xbb\xbf";
constexpr int kVersion = 1;
constexpr size_t kQuotedLength = 40;

bool NeedsEscape(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return c == '\\' || c == '=' || byte < 0x20 || byte == 0x7f;
}

void AppendEscaped(std::string& out, char c) {
    static constexpr char kHex[] = "0123456789abcdef";
    const auto byte = static_cast<unsigned char>(c);
    if (c == '\\' || c == '=') {
        out += '\\';
        out += c;
    } else if (c == '\n') {
        out += "\\n";
    } else {
        out += "\\x";
        out += kHex[byte >> 4];
        out += kHex[byte & 0xf];
    }
}

// Plain runs are copied whole: long strings are mostly plain.
void AppendEscapedText(std::string& out, std::string_view text) {
    size_t runStart = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (NeedsEscape(text[i])) {
            out.append(text.substr(runStart, i - runStart));
            AppendEscaped(out, text[i]);
            runStart = i + 1;
        }
    }
    out.append(text.substr(runStart));
}

// Text from the file, shortened and escaped, for an error message.
std::string Quote(std::string_view text) {
    std::string quoted = "'";
    AppendEscapedText(quoted, text.substr(0, kQuotedLength));
    quoted += text.size() > kQuotedLength ? "...'" : "'";
    return quoted;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

// Through a buffer on the stack, so a number costs no allocation of its own.
template <typename Number>
void AppendNumber(std::string& out, Number value) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, result.ptr);
}

// Reads one line; on error fills `error` with what was wrong (without the line number).
class LineParser {
public:
    explicit LineParser(std::string_view line) : line_(line) {}

    bool Parse(std::string& key, StoredPref& value, std::string& error) {
        if (line_.size() < 2 || line_[1] != ' ' ||
            std::string_view("ifs").find(line_[0]) == std::string_view::npos) {
            error = "expected '<i|f|s> <key>=<value>', found " + Quote(line_);
            return false;
        }
        pos_ = 2;
        if (!Unescape(true, key, error)) {
            return false;
        }
        if (pos_ == line_.size()) {
            error = "missing '=' after key " + Quote(key);
            return false;
        }
        ++pos_;  // the '='
        const std::string_view rest = line_.substr(pos_);
        switch (line_[0]) {
            case 'i':
                return ParseInt(rest, value, error);
            case 'f':
                return ParseFloat(rest, value, error);
            default: {
                std::string text;
                if (!Unescape(false, text, error)) {
                    return false;
                }
                value = std::move(text);
                return true;
            }
        }
    }

private:
    // Decodes from pos_ up to an unescaped '=' (when `stopAtEquals`) or the end of the line.
    bool Unescape(bool stopAtEquals, std::string& out, std::string& error) {
        const std::string_view stops = stopAtEquals ? "\\=" : "\\";
        while (pos_ < line_.size()) {
            const size_t special = std::min(line_.find_first_of(stops, pos_), line_.size());
            out.append(line_.substr(pos_, special - pos_));
            pos_ = special;
            if (pos_ == line_.size() || line_[pos_] == '=') {
                return true;
            }
            ++pos_;  // the backslash
            if (pos_ == line_.size()) {
                error = "backslash at end of line";
                return false;
            }
            const char kind = line_[pos_++];
            if (kind == '\\' || kind == '=') {
                out += kind;
            } else if (kind == 'n') {
                out += '\n';
            } else if (kind == 'x' && pos_ + 2 <= line_.size() && HexDigit(line_[pos_]) >= 0 &&
                       HexDigit(line_[pos_ + 1]) >= 0) {
                out += static_cast<char>(HexDigit(line_[pos_]) * 16 + HexDigit(line_[pos_ + 1]));
                pos_ += 2;
            } else {
                error = "bad escape " + Quote(line_.substr(pos_ - 2, 4));
                return false;
            }
        }
        return true;
    }

    static bool ParseInt(std::string_view text, StoredPref& value, std::string& error) {
        int number = 0;
        const auto result = std::from_chars(text.data(), text.data() + text.size(), number);
        if (result.ec == std::errc::result_out_of_range) {
            error = "integer out of range: " + Quote(text);
            return false;
        }
        if (result.ec != std::errc() || result.ptr != text.data() + text.size()) {
            error = "not an integer: " + Quote(text);
            return false;
        }
        value = number;
        return true;
    }

    static bool ParseFloat(std::string_view text, StoredPref& value, std::string& error) {
        float number = 0.f;
        const auto result = std::from_chars(text.data(), text.data() + text.size(), number);
        if (result.ec == std::errc::result_out_of_range) {
            error = "float out of range: " + Quote(text);
            return false;
        }
        if (result.ec != std::errc() || result.ptr != text.data() + text.size()) {
            error = "not a float: " + Quote(text);
            return false;
        }
        // The writer keeps only the sign of a NaN, so every NaN is read as the plain one.
        value = std::isnan(number) ? std::copysign(std::numeric_limits<float>::quiet_NaN(), number)
                                   : number;
        return true;
    }

    std::string_view line_;
    size_t pos_ = 0;
};

std::optional<std::string> CheckHeader(std::string_view line, std::string_view marker) {
    if (!line.starts_with(marker) || !line.substr(marker.size()).starts_with(' ')) {
        return "not a preferences file: first line is " + Quote(line) + ", not '" +
               std::string(marker) + " " + std::to_string(kVersion) + "'";
    }
    const std::string_view version = line.substr(marker.size() + 1);
    if (version != std::to_string(kVersion)) {
        return "unsupported version " + Quote(version);
    }
    return std::nullopt;
}

PrefsParseResult Failed(int line, std::string message) {
    PrefsParseResult result;
    result.error = PrefsParseError{line, std::move(message)};
    return result;
}

}  // namespace

bool SameStoredPref(const StoredPref& a, const StoredPref& b) {
    if (a.index() != b.index()) {
        return false;
    }
    if (const float* x = std::get_if<float>(&a)) {
        return std::bit_cast<std::uint32_t>(*x) == std::bit_cast<std::uint32_t>(std::get<float>(b));
    }
    return a == b;
}

bool SamePrefsEntries(const PrefsEntries& a, const PrefsEntries& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const auto& x, const auto& y) {
        return x.first == y.first && SameStoredPref(x.second, y.second);
    });
}

bool IsPrefsMarker(std::string_view marker) {
    return !marker.empty() &&
           std::all_of(marker.begin(), marker.end(), [](char c) { return c > ' ' && c < 0x7f; });
}

PrefsParseResult ParsePrefsFile(std::string_view text, std::string_view marker) {
    if (text.starts_with(kByteOrderMark)) {
        text.remove_prefix(kByteOrderMark.size());
    }
    if (text.empty()) {
        return Failed(1, "file is empty");
    }
    PrefsParseResult result;
    const auto drop = [&result](int line, std::string message) {
        if (result.dropped.size() < PrefsParseResult::kMaxListedDrops) {
            result.dropped.push_back({line, std::move(message)});
        }
        ++result.droppedLines;
    };
    int lineNumber = 0;
    bool carriageReturns = false;
    while (!text.empty()) {
        ++lineNumber;
        // A save replaces the whole file in one rename, so a last line without its '\n' was not
        // cut short by a save: an editor left it so, and it is read like any other.
        const size_t end = std::min(text.find('\n'), text.size());
        std::string_view line = text.substr(0, end);
        text.remove_prefix(std::min(end + 1, text.size()));
        if (lineNumber == 1) {
            carriageReturns = line.ends_with('\r');
        }
        if (carriageReturns && line.ends_with('\r')) {
            line.remove_suffix(1);
        }
        if (lineNumber == 1) {
            if (std::optional<std::string> fault = CheckHeader(line, marker)) {
                return Failed(lineNumber, std::move(*fault));
            }
            continue;
        }
        std::string key;
        StoredPref value;
        std::string error;
        if (!LineParser(line).Parse(key, value, error)) {
            drop(lineNumber, std::move(error));
        } else if (result.entries.contains(key)) {
            drop(lineNumber, "duplicate key " + Quote(key));
        } else {
            result.lines.emplace(key, lineNumber);
            result.entries.emplace(std::move(key), std::move(value));
        }
    }
    return result;
}

void WritePrefsFile(const PrefsEntries& entries, std::string_view marker, std::string& text) {
    text.clear();
    text.append(marker);
    text += ' ';
    AppendNumber(text, kVersion);
    text += '\n';
    for (const auto& [key, value] : entries) {
        const int* number = std::get_if<int>(&value);
        const float* real = std::get_if<float>(&value);
        text += number ? 'i' : real ? 'f' : 's';
        text += ' ';
        AppendEscapedText(text, key);
        text += '=';
        if (number) {
            AppendNumber(text, *number);
        } else if (real) {
            AppendNumber(text, *real);
        } else {
            AppendEscapedText(text, std::get<std::string>(value));
        }
        text += '\n';
    }
}

std::string WritePrefsFile(const PrefsEntries& entries, std::string_view marker) {
    std::string text;
    WritePrefsFile(entries, marker, text);
    return text;
}

}  // namespace engine
