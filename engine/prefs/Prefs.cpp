#include "engine/prefs/Prefs.h"

#include <filesystem>
#include <utility>

#include "engine/log/Debug.h"

namespace engine {

Prefs::Prefs(std::string path, FileSystem& fs) : path_(std::move(path)), fs_(fs) {}

void Prefs::Load() {
    values_.clear();
    dirty_ = false;
    if (InMemoryOnly()) {
        return;
    }
    const std::optional<std::string> text = fs_.ReadFile(path_);
    if (!text) {
        if (fs_.Exists(path_)) {
            Debug::LogError("Prefs: cannot read '" + path_ + "'; starting with an empty store");
        }
        return;
    }
    PrefsParseResult parsed = ParsePrefsFile(*text);
    if (parsed.error) {
        SetAsideDamagedFile(*parsed.error);
        return;
    }
    values_ = std::move(parsed.entries);
}

template <typename T>
const T* Prefs::Find(std::string_view key) const {
    const auto found = values_.find(key);
    return found == values_.end() ? nullptr : std::get_if<T>(&found->second);
}

int Prefs::GetInt(std::string_view key, int defaultValue) const {
    const int* value = Find<int>(key);
    return value ? *value : defaultValue;
}

float Prefs::GetFloat(std::string_view key, float defaultValue) const {
    const float* value = Find<float>(key);
    return value ? *value : defaultValue;
}

std::string Prefs::GetString(std::string_view key, std::string_view defaultValue) const {
    const std::string* value = Find<std::string>(key);
    return value ? *value : std::string(defaultValue);
}

void Prefs::SetInt(std::string_view key, int value) {
    Store(key, value);
}

void Prefs::SetFloat(std::string_view key, float value) {
    Store(key, value);
}

void Prefs::SetString(std::string_view key, std::string_view value) {
    Store(key, std::string(value));
}

// Writing back the value a key already holds changes nothing, so it costs no save.
void Prefs::Store(std::string_view key, StoredPref value) {
    const auto found = values_.find(key);
    if (found == values_.end()) {
        values_.emplace(std::string(key), std::move(value));
    } else if (!SameStoredPref(found->second, value)) {
        found->second = std::move(value);
    } else {
        return;
    }
    dirty_ = true;
}

bool Prefs::HasKey(std::string_view key) const {
    return values_.find(key) != values_.end();
}

void Prefs::DeleteKey(std::string_view key) {
    const auto found = values_.find(key);
    if (found != values_.end()) {
        values_.erase(found);
        dirty_ = true;
    }
}

void Prefs::DeleteAll() {
    if (!values_.empty()) {
        values_.clear();
        dirty_ = true;
    }
}

bool Prefs::Save() {
    if (InMemoryOnly()) {
        dirty_ = false;
        return true;
    }
    if (FsResult saved = WriteStore(); !saved.ok) {
        ReportSaveFailure(saved.error);
        return false;
    }
    lastSaveError_.clear();
    dirty_ = false;
    return true;
}

FsResult Prefs::WriteStore() {
    const std::string folder = std::filesystem::path(path_).parent_path().string();
    if (!folder.empty()) {
        if (FsResult created = fs_.CreateDirectories(folder); !created.ok) {
            return FsResult::Failure("could not create folder '" + folder + "': " + created.error);
        }
    }
    return fs_.WriteFile(path_, WritePrefsFile(values_));
}

// A lasting fault, such as a full disk, fails the flush of every frame: say it once.
void Prefs::ReportSaveFailure(const std::string& error) {
    if (error == lastSaveError_) {
        return;
    }
    lastSaveError_ = error;
    Debug::LogError("Prefs: cannot save '" + path_ + "': " + error);
}

bool Prefs::FlushIfDirty() {
    return !dirty_ || Save();
}

void Prefs::SetAsideDamagedFile(const PrefsParseError& fault) {
    const std::string damaged = "Prefs: damaged file '" + path_ + "', line " +
                                std::to_string(fault.line) + ": " + fault.message;
    const std::string copyPath = FreeDamagedCopyPath();
    if (FsResult copied = fs_.CopyFile(path_, copyPath); !copied.ok) {
        // Without a copy the damaged file stays as it is until the game changes a value.
        Debug::LogError(damaged + "; could not keep a copy at '" + copyPath + "': " + copied.error +
                        "; starting with an empty store");
        return;
    }
    Debug::LogError(damaged + "; kept it as '" + copyPath + "'; starting with an empty store");
    // The copy is safe, so the next flush replaces the damaged file instead of finding it again.
    dirty_ = true;
}

std::string Prefs::FreeDamagedCopyPath() const {
    const std::string base = path_ + ".damaged";
    std::string candidate = base;
    for (int number = 1; fs_.Exists(candidate); ++number) {
        candidate = base + "." + std::to_string(number);
    }
    return candidate;
}

}  // namespace engine
