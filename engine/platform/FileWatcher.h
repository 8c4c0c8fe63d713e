#pragma once
// Notices changes of files on disk by polling each one's modification time and size: cheap,
// and the same in every host that has files that change (a designer's editor beside the
// running game). A folder can be watched too: its time changes when an entry is added, removed
// or renamed. A save that keeps the size within the file system's time step after the one
// before (a few milliseconds) looks unchanged. Main thread, or one thread at a time; no shared
// state.

#include <cstdint>
#include <filesystem>
#include <vector>

namespace engine {

enum class FileChange {
    Modified,  // its time or size differs
    Created,   // it was missing and is there now
    Deleted,   // it was there and is missing now
};

struct FileEvent {
    std::filesystem::path path;  // as it was given to Watch
    FileChange change;
};

class FileWatcher {
public:
    // A few checks a second: a designer's save shows at once, and an idle run costs nothing.
    static constexpr double DefaultIntervalSeconds = 0.25;

    explicit FileWatcher(double intervalSeconds = DefaultIntervalSeconds);

    // Watches `path` from its state now; when it is missing now, its creation is a change.
    // A path watched already stays as it is.
    void Watch(const std::filesystem::path& path);
    bool IsWatched(const std::filesystem::path& path) const;
    size_t Count() const { return entries_.size(); }

    // The changes since the last check when `now` (seconds on a clock that never goes back)
    // is at least the interval past the last check, or this is the first; none otherwise. In
    // the order the paths were watched; valid until the next call. Allocates nothing when
    // nothing changed.
    const std::vector<FileEvent>& Poll(double now);
    // The changes since the last check, checked now whatever the interval.
    const std::vector<FileEvent>& Check();

private:
    struct Stamp {
        bool exists = false;
        std::filesystem::file_time_type time{};
        uintmax_t size = 0;  // 0 for a folder
        bool operator==(const Stamp&) const = default;
    };
    struct Entry {
        std::filesystem::path path;
        Stamp stamp;
    };

    static Stamp Read(const std::filesystem::path& path);

    double interval_;
    bool checked_ = false;
    double lastCheck_ = 0.0;
    std::vector<Entry> entries_;
    std::vector<FileEvent> events_;  // reused by every check
};

}  // namespace engine
