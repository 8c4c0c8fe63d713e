// Any bytes either fail to parse or parse (salvaged, when damaged) to entries that the writer
// turns into text which parses back, undamaged, to the same entries; each entry knows its line.
// The marker is the game's, as in the seed corpus's stores.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "app/facesculpt/Version.h"
#include "engine/prefs/PrefsFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const engine::PrefsParseResult parsed = engine::ParsePrefsFile(text, app::kPrefsMarker);
    if (parsed.error) {
        return 0;
    }
    const bool everyEntryHasItsLine =
        parsed.lines.size() == parsed.entries.size() &&
        std::all_of(parsed.entries.begin(), parsed.entries.end(),
                    [&parsed](const auto& entry) { return parsed.lines.contains(entry.first); });
    if (!everyEntryHasItsLine) {
        std::fprintf(stderr, "an entry without the line it was read from\n");
        std::abort();
    }
    const std::string written = engine::WritePrefsFile(parsed.entries, app::kPrefsMarker);
    const engine::PrefsParseResult reparsed = engine::ParsePrefsFile(written, app::kPrefsMarker);
    if (reparsed.Damaged()) {
        const engine::PrefsParseError& fault =
            reparsed.error ? *reparsed.error : reparsed.dropped.front();
        std::fprintf(stderr, "written file does not parse: line %d: %s\n", fault.line,
                     fault.message.c_str());
        std::abort();
    }
    if (!engine::SamePrefsEntries(parsed.entries, reparsed.entries)) {
        std::fprintf(stderr, "entries changed on the way through the writer\n");
        std::abort();
    }
    return 0;
}
