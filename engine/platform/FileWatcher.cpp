/*
 * Detects file changes by comparing a stored stamp of each watched path with a fresh one. Watch
 * takes the first stamp, Poll limits how often the disk is touched, and Check does the comparing
 * and replaces the stamps, so a change is reported once. Poll and Check fill the same event list.
 */
#include "engine/platform/FileWatcher.h"

#include <algorithm>
#include <system_error>

namespace engine {

FileWatcher::FileWatcher(double intervalSeconds) : interval_(intervalSeconds) {}

FileWatcher::Stamp FileWatcher::Read(const std::filesystem::path& path) {
    // The error_code forms neither throw nor allocate: a file that vanishes between two calls
    // reads as missing, or as changed, and the next check settles it.
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(path, error);
    if (error || !std::filesystem::exists(status)) {
        // Missing paths share this default stamp, so one that stays missing compares equal and
        // gives no event.
        return {};
    }
    Stamp stamp;
    stamp.exists = true;
    stamp.time = std::filesystem::last_write_time(path, error);
    if (std::filesystem::is_regular_file(status)) {
        stamp.size = std::filesystem::file_size(path, error);
    }
    return stamp;
}

void FileWatcher::Watch(const std::filesystem::path& path) {
    if (IsWatched(path)) {
        return;
    }
    entries_.push_back({path, Read(path)});
    // Room for one event per path, so Check's push_back never regrows the list.
    events_.reserve(entries_.size());
}

bool FileWatcher::IsWatched(const std::filesystem::path& path) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [&path](const Entry& entry) { return entry.path == path; });
}

const std::vector<FileEvent>& FileWatcher::Poll(double now) {
    // With an interval of 0.25 and a check at 10.0, a poll at 10.2 returns an empty list and one
    // at 10.25 checks. Calling Check directly does not move lastCheck_.
    if (checked_ && now - lastCheck_ < interval_) {
        events_.clear();
        return events_;
    }
    checked_ = true;
    lastCheck_ = now;
    return Check();
}

const std::vector<FileEvent>& FileWatcher::Check() {
    events_.clear();
    for (Entry& entry : entries_) {
        const Stamp now = Read(entry.path);
        if (now == entry.stamp) {
            continue;
        }
        const FileChange change = !now.exists           ? FileChange::Deleted
                                  : !entry.stamp.exists ? FileChange::Created
                                                        : FileChange::Modified;
        entry.stamp = now;
        events_.push_back({entry.path, change});
    }
    return events_;
}

}  // namespace engine
