#pragma once
// Integers, floats and strings by key, kept in one file and replaced atomically on save, so a
// crash loses at most the changes since the last save and never damages the file. A damaged
// file is reported and kept aside; its well-formed lines are salvaged and saved back. A path
// that is not a regular file (a FIFO, a device, a folder) or a file too large for a store is
// reported and never touched: the store then lives in memory only. A store reached through a
// symbolic link is saved through it: the link stays, the file it names is replaced. Used from
// the main thread only.

#include <chrono>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/prefs/FileSystem.h"
#include "engine/prefs/PrefsFile.h"

namespace engine {

class Prefs {
public:
    using Clock = std::chrono::steady_clock;

    // The wait before the first retry of a failed save; it doubles with each failure.
    static constexpr Clock::duration kFirstRetryDelay = std::chrono::seconds(1);
    static constexpr Clock::duration kLongestRetryDelay = std::chrono::minutes(1);
    // Room for the file's text, made when the store is created: the game's store is a few
    // hundred bytes.
    static constexpr size_t kSaveTextReserve = 1024;

    // An empty path keeps the store in memory only: nothing is read or written. The file
    // begins with `marker`, the application's (see PrefsFile.h); a marker that IsPrefsMarker
    // refuses throws std::invalid_argument.
    explicit Prefs(std::string path, std::string_view marker = kDefaultPrefsMarker,
                   FileSystem& fs = FileSystem::Real());
    // One store per file: a copy would overwrite the other's saves.
    Prefs(const Prefs&) = delete;
    Prefs& operator=(const Prefs&) = delete;
    Prefs(Prefs&&) = default;

    // Replaces the values in memory with those of the file; a missing file is an empty store.
    // Removes the temporary file a save that was killed may have left.
    void Load();

    // A getter returns the default when the key is absent or holds another type. A line of the
    // file that holds another type than its key is read as is damage: it is dropped as the
    // parser drops a bad line, with a warning, and the file is kept aside.
    int GetInt(std::string_view key, int defaultValue = 0);
    float GetFloat(std::string_view key, float defaultValue = 0.f);
    std::string GetString(std::string_view key, std::string_view defaultValue = "");
    // For counters and indexes: the integer under `key` when it lies in min..max; otherwise
    // the default, with a warning the first time the key is read so.
    int GetIntInRange(std::string_view key, int min, int max, int defaultValue = 0);

    // A setter replaces whatever the key held, of any type.
    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);

    // Makes room for a key that is not stored yet, so that its first write (of an int or a
    // float) allocates nothing: an owner calls it while its scene is built. Invisible to every
    // reader: the key stays absent until it is written.
    void Reserve(std::string_view key);

    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Writes every value now, without allocating while the file's text fits the buffer of the
    // largest text written so far (kSaveTextReserve from the start); on failure logs why (each
    // cause once until a save succeeds), keeps the old file and stays dirty. A text the reader
    // would refuse (FileSystem::kMaxReadBytes) is such a failure.
    bool Save();
    // Saves when something changed since the last successful save. After a failed save it
    // tries again only once a value changes again or the retry delay has passed. True when
    // nothing is left unsaved.
    bool FlushIfDirty(Clock::time_point now = Clock::now());
    bool IsDirty() const { return dirty_; }
    // Why the last save failed; empty when it worked or none was tried.
    const std::string& LastSaveError() const { return lastSaveError_; }

    const std::string& Path() const { return path_; }
    // True for an empty path, and for a path that is not a file the store may use.
    bool InMemoryOnly() const { return path_.empty() || unusablePath_; }

private:
    template <typename T>
    const T* Find(std::string_view key);
    void DropMistypedLine(PrefsEntries::iterator entry, const char* readAs);
    void ForgetFileLine(std::string_view key);
    void SaveTo(std::string file);
    void RemoveLeftoverTemporaryFile();
    void Store(std::string_view key, StoredPref value);
    std::vector<PrefsEntries::node_type>::iterator ReservedEntry(std::string_view key);
    void MarkChanged();
    bool Attempt(Clock::time_point now);
    FsResult WriteStore();
    void ReportSaveFailure(const std::string& error);
    void Salvage(const PrefsParseResult& parsed);
    std::optional<std::string> KeepDamagedCopy(const std::string& report);
    std::string FreeDamagedCopyPath() const;

    std::string path_;
    std::string marker_;
    // Made at each load, so that a save in steady play allocates nothing.
    std::string targetPath_;  // path_ with its links followed: the file a save replaces
    std::string folder_;      // of targetPath_; empty: the path has none
    std::string temporaryPath_;
    std::string saveText_;  // the file's text, rewritten in place at each save
    FileSystem& fs_;
    PrefsEntries values_;
    PrefsLines fileLines_;          // of the values read from the file and not written since
    bool keptDamagedCopy_ = false;  // of the file this load read
    std::vector<PrefsEntries::node_type> reserved_;  // entries made ahead, not in values_
    bool unusablePath_ = false;
    bool dirty_ = false;
    // Back-off of failed saves.
    bool changedSinceFailure_ = false;
    Clock::duration retryDelay_{};
    Clock::time_point retryAt_{};
    std::string lastSaveError_;
    std::set<std::string, std::less<>> reportedSaveErrors_;
    std::set<std::string, std::less<>> keysOutOfRange_;  // warned about once
};

}  // namespace engine
