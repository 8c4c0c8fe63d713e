#pragma once
// The rows of the console's list: each shown entry takes one row per line of its message,
// `count` times over unless collapsed. Kept up to date as entries arrive (new ones appended,
// a repeat merged into the last one), rebuilt only when entries are cut or cleared or what is
// shown changes, so a frame costs the rows in view, not the entries kept.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "src/console/Log.h"

class ConsoleRows {
public:
    // What decides the rows besides the entries.
    struct Shown {
        std::array<bool, 5> kinds{};  // by LogType
        bool collapsed = false;
        bool onlyLast = false;
        bool operator==(const Shown&) const = default;
    };
    // One row: the entry (an index into the entries) and the line of its message.
    struct Place {
        size_t entry = 0;
        int32_t line = 0;
    };

    // `cuts` counts the times entries were removed from the list (cap, clear).
    void Sync(const std::vector<Log>& logs, uint64_t cuts, const Shown& shown);
    // The shown entries (indices into the entries), in order.
    const std::vector<size_t>& Entries() const { return entries_; }
    int64_t Count() const { return ends_.empty() ? 0 : ends_.back(); }
    // The row's place; `row` is in [0, Count()). Rows asked for in order are found without a
    // search.
    Place At(int64_t row) const;

    // Line `line` of `text` (lines end at '\n').
    static std::string_view Line(std::string_view text, int32_t line);
    // The lines the text takes when drawn: a final '\n' starts none, an empty text takes one.
    static int32_t LineCount(std::string_view text);

private:
    void Reset(uint64_t cuts, const Shown& shown);
    void Append(const std::vector<Log>& logs, size_t entry);
    int64_t RowsOf(const Log& log, int32_t lines) const;

    std::vector<size_t> entries_;   // the shown entries, in order
    std::vector<int32_t> lines_;    // each one's line count
    std::vector<int64_t> ends_;     // the row after each one's last
    mutable size_t lastFound_ = 0;  // index into entries_ of the last row's entry
    size_t scanned_ = 0;            // entries looked at so far
    uint64_t cuts_ = 0;
    Shown shown_;
    bool synced_ = false;
};
