#pragma once
// The language file format, as read from the resource folder "Lang":
//
//   English;en;10;0            header: name; code; system-language number; font index
//   # a comment                lines starting with "#" and blank lines are dropped
//   ui.level=Level             key=value; pieces are cut at every "=", empty ones dropped
//
// The text is UTF-8 (a byte-order mark is kept, as part of the name); a byte sequence that is
// not is read as U+FFFD and the line is reported, the rest of the file still counts. Lines end at
// every CR and LF; nothing is trimmed, so spaces around "=" stay in the key and the value. An entry
// line with fewer than two pieces is skipped; further pieces are ignored ("k=a=b" gives "a").
// No engine dependency, so the fuzz target compiles this alone.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

struct StringViewHash {
    using is_transparent = void;
    size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};

// Key to translation, ordinal and case-sensitive; looked up by string_view without copying.
using LanguageDictionary =
    std::unordered_map<std::string, std::string, StringViewHash, std::equal_to<>>;

struct LanguageFileParse {
    std::vector<std::string> header;  // fields of the first line, empty ones dropped
    LanguageDictionary entries;
    std::vector<int> skippedLines;   // line numbers (from 1) of entries without key and value
    std::vector<int> repairedLines;  // line numbers (from 1) holding bytes that are not UTF-8
    std::string error;               // why the file is damaged; empty when it parsed
};

// Never throws for any input; a damaged file (no line left, a key given twice) comes back
// with `error` set, naming the line.
LanguageFileParse ParseLanguageFile(std::string_view text);

// `text` with each ill-formed UTF-8 sequence (the longest start of one that was well formed,
// or a single stray byte) replaced by U+FFFD; `replaced`, when given, turns true if any was.
std::string RepairUtf8(std::string_view text, bool* replaced = nullptr);

// A header number: decimal, with optional surrounding white space and one leading sign, in
// the range of int. Nothing otherwise.
std::optional<int> ParseHeaderInteger(std::string_view field);

// Why `header` cannot make a new language (fewer than name;code;system;font, a number that is
// not decimal, a font index outside the `fontCount` fonts of LanguageFonts); empty when it can.
std::string NewLanguageHeaderError(const std::vector<std::string>& header, size_t fontCount);

// The `fontCount` to check header font indexes against for these LanguageFonts. With none every
// language takes the default font, whatever index its header names.
size_t FontIndexLimit(const std::vector<std::string>& languageFonts);

// The file of a LanguageFonts entry, relative to the resources root.
std::string LanguageFontPath(std::string_view fontName);
