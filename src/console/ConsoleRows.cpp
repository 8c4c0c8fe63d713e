/*
 * Maps row numbers of a log list to an entry and a line of its message, using parallel vectors,
 * one of which holds running row totals. Sync must run first to bring them in step with the log.
 * At then looks a row up in the totals, and Line cuts that line out of the text.
 */
#include "src/console/ConsoleRows.h"

#include <algorithm>

void ConsoleRows::Sync(const std::vector<Log>& logs, uint64_t cuts, const Shown& shown) {
    // Only the last kept entry of a shown kind: found again whenever anything arrives.
    if (!synced_ || cuts != cuts_ || !(shown == shown_) || logs.size() < scanned_ ||
        shown.onlyLast) {
        Reset(cuts, shown);
    }
    if (shown.onlyLast) {
        for (size_t entry = logs.size(); entry-- > 0;) {
            if (shown_.kinds[static_cast<size_t>(logs[entry].type)]) {
                Append(logs, entry);
                break;
            }
        }
        scanned_ = logs.size();
        return;
    }
    // A repeat merges into the last entry: its rows grow in place.
    if (!entries_.empty() && entries_.back() + 1 == scanned_) {
        // Only the last scanned entry can have grown, so its end is recomputed from the end before
        // it. With ends 2 and 5, a three-line last entry now counted twice ends at 2 + 6 = 8.
        const int64_t start = ends_.size() > 1 ? ends_[ends_.size() - 2] : 0;
        ends_.back() = start + RowsOf(logs[entries_.back()], lines_.back());
    }
    for (; scanned_ < logs.size(); ++scanned_) {
        if (shown_.kinds[static_cast<size_t>(logs[scanned_].type)]) {
            Append(logs, scanned_);
        }
    }
}

void ConsoleRows::Reset(uint64_t cuts, const Shown& shown) {
    entries_.clear();
    lines_.clear();
    ends_.clear();
    scanned_ = 0;
    cuts_ = cuts;
    shown_ = shown;
    synced_ = true;
}

void ConsoleRows::Append(const std::vector<Log>& logs, size_t entry) {
    const int32_t lines = LineCount(logs[entry].GetTruncatedMessage());
    entries_.push_back(entry);
    lines_.push_back(lines);
    ends_.push_back(Count() + RowsOf(logs[entry], lines));
}

int64_t ConsoleRows::RowsOf(const Log& log, int32_t lines) const {
    // Widened before multiplying, so lines times repeats cannot overflow 32 bits.
    return shown_.collapsed ? lines : static_cast<int64_t>(lines) * std::max(log.count, 1);
}

ConsoleRows::Place ConsoleRows::At(int64_t row) const {
    const auto startOf = [this](size_t shown) { return shown == 0 ? 0 : ends_[shown - 1]; };
    size_t shown = lastFound_;
    // Reset leaves the remembered index alone, so it may be out of range or past the wanted row;
    // the lookup then starts at the first entry.
    if (shown >= ends_.size() || row < startOf(shown)) {
        shown = 0;
    }
    if (row >= ends_[shown] && shown + 1 < ends_.size() && row >= ends_[shown + 1]) {
        shown =
            static_cast<size_t>(std::upper_bound(ends_.begin(), ends_.end(), row) - ends_.begin());
    } else if (row >= ends_[shown]) {
        ++shown;
    }
    lastFound_ = shown;
    // The modulo folds repeats onto the message's own lines: with ends 2 and 8 and three lines in
    // the second entry, row 6 gives (6 - 2) % 3 = 1.
    return {entries_[shown], static_cast<int32_t>((row - startOf(shown)) % lines_[shown])};
}

std::string_view ConsoleRows::Line(std::string_view text, int32_t line) {
    size_t begin = 0;
    for (; line > 0; --line) {
        const size_t end = text.find('\n', begin);
        if (end == std::string_view::npos) {
            return {};
        }
        begin = end + 1;
    }
    const size_t end = text.find('\n', begin);
    return text.substr(begin, end == std::string_view::npos ? std::string_view::npos : end - begin);
}

int32_t ConsoleRows::LineCount(std::string_view text) {
    const auto breaks = static_cast<int32_t>(std::count(text.begin(), text.end(), '\n'));
    return text.empty() || text.back() != '\n' ? breaks + 1 : std::max(breaks, 1);
}
