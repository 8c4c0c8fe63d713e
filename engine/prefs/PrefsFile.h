#pragma once
// The text form of the preference store: a parser that names the line of any fault and keeps
// every well-formed line, and a writer whose output the parser reads back to the same values. The
// format is described in PrefsFile.cpp.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

// A stored value has exactly one of the three types.
using StoredPref = std::variant<int, float, std::string>;
using PrefsEntries = std::map<std::string, StoredPref, std::less<>>;
// The line of the file each entry was read from (1-based).
using PrefsLines = std::map<std::string, int, std::less<>>;

// Floats compare by their bits, so -0 differs from 0 and a NaN equals the same NaN.
bool SameStoredPref(const StoredPref& a, const StoredPref& b);
bool SamePrefsEntries(const PrefsEntries& a, const PrefsEntries& b);

struct PrefsParseError {
    int line = 0;  // 1-based
    std::string message;
};

struct PrefsParseResult {
    // Every well-formed entry, from a damaged file too (of a duplicate key, the first).
    PrefsEntries entries;
    PrefsLines lines;  // of each entry
    // The file as a whole is not a store (no header, another version): `entries` is empty.
    std::optional<PrefsParseError> error;
    // Lines that were not read, in file order: the first kMaxListedDrops of them.
    std::vector<PrefsParseError> dropped;
    int droppedLines = 0;  // all of them

    static constexpr size_t kMaxListedDrops = 10;
    bool Damaged() const { return error || droppedLines > 0; }
};

// The first word of a store's file names the application whose store it is, so that no other
// program's file is read as one. Stored files rely on its bytes: an application hands in the
// same marker for good. The engine's own is for stores no application named.
inline constexpr std::string_view kDefaultPrefsMarker = "prefs";
// A marker is one word of printable ASCII: no space, no control byte.
bool IsPrefsMarker(std::string_view marker);

// `marker` is one IsPrefsMarker accepts; a file that starts with another is not a store.
PrefsParseResult ParsePrefsFile(std::string_view text, std::string_view marker);
std::string WritePrefsFile(const PrefsEntries& entries, std::string_view marker);
// The same text into `text`, replacing what it held: a buffer kept between saves is reused
// without allocating while the text fits its capacity.
void WritePrefsFile(const PrefsEntries& entries, std::string_view marker, std::string& text);

}  // namespace engine
