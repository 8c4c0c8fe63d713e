#pragma once
// The text form of the preference store: a parser that names the line of any fault, and a writer
// whose output the parser reads back to the same values. The format is described in PrefsFile.cpp.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

// A stored value has exactly one of the three types.
using StoredPref = std::variant<int, float, std::string>;
using PrefsEntries = std::map<std::string, StoredPref, std::less<>>;

// Floats compare by their bits, so -0 differs from 0 and a NaN equals the same NaN.
bool SameStoredPref(const StoredPref& a, const StoredPref& b);
bool SamePrefsEntries(const PrefsEntries& a, const PrefsEntries& b);

struct PrefsParseError {
    int line = 0;  // 1-based
    std::string message;
};

struct PrefsParseResult {
    PrefsEntries entries;  // empty when there is an error
    std::optional<PrefsParseError> error;
};

PrefsParseResult ParsePrefsFile(std::string_view text);
std::string WritePrefsFile(const PrefsEntries& entries);

}  // namespace engine
