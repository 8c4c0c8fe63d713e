#pragma once
// Integers, floats and strings by key, kept in one file and replaced atomically on save, so a
// crash loses at most the changes since the last save and never damages the file. A damaged file
// is reported, kept aside, and replaced by an empty store. Used from the main thread only.

#include <string>
#include <string_view>

#include "engine/prefs/FileSystem.h"
#include "engine/prefs/PrefsFile.h"

namespace engine {

class Prefs {
public:
    // An empty path keeps the store in memory only: nothing is read or written.
    explicit Prefs(std::string path, FileSystem& fs = FileSystem::Real());
    // One store per file: a copy would overwrite the other's saves.
    Prefs(const Prefs&) = delete;
    Prefs& operator=(const Prefs&) = delete;
    Prefs(Prefs&&) = default;

    // Replaces the values in memory with those of the file; a missing file is an empty store.
    void Load();

    // A getter returns the default when the key is absent or holds another type.
    int GetInt(std::string_view key, int defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.f) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = "") const;

    // A setter replaces whatever the key held, of any type.
    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);

    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Writes every value; on failure logs why, keeps the old file and stays dirty. The same
    // failure again is not logged again until a save succeeds.
    bool Save();
    // Saves when something changed since the last successful save. False only if that save failed.
    bool FlushIfDirty();
    bool IsDirty() const { return dirty_; }

    const std::string& Path() const { return path_; }
    bool InMemoryOnly() const { return path_.empty(); }

private:
    template <typename T>
    const T* Find(std::string_view key) const;
    void Store(std::string_view key, StoredPref value);
    FsResult WriteStore();
    void ReportSaveFailure(const std::string& error);
    void SetAsideDamagedFile(const PrefsParseError& fault);
    std::string FreeDamagedCopyPath() const;

    std::string path_;
    FileSystem& fs_;
    PrefsEntries values_;
    bool dirty_ = false;
    std::string lastSaveError_;
};

}  // namespace engine
