#include "engine/prefs/Prefs.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <variant>

#include "engine/log/Debug.h"

namespace engine {

Prefs::Prefs(std::string path, std::string_view marker, FileSystem& fs)
    : path_(std::move(path)), marker_(marker), fs_(fs) {
    if (!IsPrefsMarker(marker_)) {
        throw std::invalid_argument("Prefs: the file marker '" + marker_ +
                                    "' is not one word of printable characters");
    }
    SaveTo(path_);
    if (!path_.empty()) {
        saveText_.reserve(kSaveTextReserve);
    }
}

void Prefs::SaveTo(std::string file) {
    targetPath_ = std::move(file);
    folder_ = std::filesystem::path(targetPath_).parent_path().string();
    temporaryPath_ = FileSystem::TemporaryPathFor(targetPath_);
}

void Prefs::Load() {
    values_.clear();
    fileLines_.clear();
    keysOutOfRange_.clear();
    keptDamagedCopy_ = false;
    dirty_ = false;
    if (InMemoryOnly()) {
        return;
    }
    SaveTo(fs_.LinkTarget(path_));
    const FsRead read = fs_.ReadFile(path_);
    if (read.status == FsRead::Status::Failed) {
        // Replacing a file the store cannot read could destroy it, or whatever it is.
        unusablePath_ = true;
        Debug::LogError("Prefs: cannot read '" + path_ + "': " + read.error +
                        "; the store starts empty and stays in memory for this run");
        return;
    }
    RemoveLeftoverTemporaryFile();
    if (read.status == FsRead::Status::Missing) {
        return;
    }
    PrefsParseResult parsed = ParsePrefsFile(read.contents, marker_);
    if (parsed.error) {
        const std::string report = "Prefs: damaged file '" + path_ + "', line " +
                                   std::to_string(parsed.error->line) + ": " +
                                   parsed.error->message;
        if (const std::optional<std::string> copy = KeepDamagedCopy(report)) {
            Debug::LogError(report + "; kept it as '" + *copy + "'; starting with an empty store");
        }
        return;
    }
    values_ = std::move(parsed.entries);
    fileLines_ = std::move(parsed.lines);
    if (parsed.Damaged()) {
        Salvage(parsed);
    }
}

// A save killed between writing its temporary file and the rename leaves that file behind; the
// store it was meant to replace is whole, so the leftover is of no use.
void Prefs::RemoveLeftoverTemporaryFile() {
    if (FsResult removed = fs_.Remove(temporaryPath_); !removed.ok) {
        Debug::LogWarning("Prefs: could not remove the temporary file '" + temporaryPath_ +
                          "' left by an earlier save: " + removed.error);
    }
}

// Each dropped line is a warning of its own; the summary says what was kept.
void Prefs::Salvage(const PrefsParseResult& parsed) {
    for (const PrefsParseError& line : parsed.dropped) {
        Debug::LogWarning("Prefs: '" + path_ + "', line " + std::to_string(line.line) +
                          " dropped: " + line.message);
    }
    // The parser's list can be shorter than its count: 50 lines dropped with 20 listed gives one
    // warning for the other 30.
    const int unlisted = parsed.droppedLines - static_cast<int>(parsed.dropped.size());
    if (unlisted > 0) {
        Debug::LogWarning("Prefs: '" + path_ + "': " + std::to_string(unlisted) +
                          " more lines dropped");
    }
    const std::string report = "Prefs: damaged file '" + path_ + "': kept " +
                               std::to_string(values_.size()) + " entries, dropped " +
                               std::to_string(parsed.droppedLines) + " lines";
    if (const std::optional<std::string> copy = KeepDamagedCopy(report)) {
        Debug::LogWarning(report + "; kept the damaged file as '" + *copy +
                          "'; the salvaged store replaces it");
    }
}

// The copy's path once the damaged file has one; the next flush then replaces the file instead
// of finding the damage again. Without a copy the file stays as it is until a value changes.
std::optional<std::string> Prefs::KeepDamagedCopy(const std::string& report) {
    const std::string copyPath = FreeDamagedCopyPath();
    if (FsResult copied = fs_.CopyFile(path_, copyPath); !copied.ok) {
        Debug::LogError(report + "; could not keep a copy at '" + copyPath + "': " + copied.error +
                        "; the file stays as it is until a value changes");
        return std::nullopt;
    }
    keptDamagedCopy_ = true;
    MarkChanged();
    return copyPath;
}

// Earlier copies are kept: if "prefs.damaged" and "prefs.damaged.1" exist, the result is
// "prefs.damaged.2".
std::string Prefs::FreeDamagedCopyPath() const {
    const std::string base = path_ + ".damaged";
    std::string candidate = base;
    for (int number = 1; fs_.Exists(candidate); ++number) {
        candidate = base + "." + std::to_string(number);
    }
    return candidate;
}

namespace {

template <typename T>
constexpr const char* kTypeName = std::is_same_v<T, int>     ? "an integer"
                                  : std::is_same_v<T, float> ? "a float"
                                                             : "a string";

const char* TypeNameOf(const StoredPref& value) {
    return std::visit([]<typename T>(const T&) { return kTypeName<T>; }, value);
}

}  // namespace

template <typename T>
const T* Prefs::Find(std::string_view key) {
    const auto found = values_.find(key);
    if (found == values_.end()) {
        return nullptr;
    }
    if (const T* value = std::get_if<T>(&found->second)) {
        return value;
    }
    DropMistypedLine(found, kTypeName<T>);
    return nullptr;
}

// Only the file's lines: a value the program stored itself under another type is the program's
// own business and reads as the default.
void Prefs::DropMistypedLine(PrefsEntries::iterator entry, const char* readAs) {
    const auto line = fileLines_.find(entry->first);
    if (line == fileLines_.end()) {
        return;
    }
    std::string report = "Prefs: '" + path_ + "', line " + std::to_string(line->second) +
                         " dropped: '" + entry->first + "' holds " + TypeNameOf(entry->second) +
                         " but is read as " + readAs;
    fileLines_.erase(line);
    values_.erase(entry);
    if (keptDamagedCopy_) {
        MarkChanged();
    } else if (const std::optional<std::string> copy = KeepDamagedCopy(report)) {
        report += "; kept the damaged file as '" + *copy + "'";
    } else {
        return;  // KeepDamagedCopy said why
    }
    Debug::LogWarning(report);
}

void Prefs::ForgetFileLine(std::string_view key) {
    if (const auto line = fileLines_.find(key); line != fileLines_.end()) {
        fileLines_.erase(line);
    }
}

int Prefs::GetInt(std::string_view key, int defaultValue) {
    const int* value = Find<int>(key);
    return value ? *value : defaultValue;
}

int Prefs::GetIntInRange(std::string_view key, int min, int max, int defaultValue) {
    const int* value = Find<int>(key);
    if (!value) {
        return defaultValue;
    }
    if (*value >= min && *value <= max) {
        return *value;
    }
    if (keysOutOfRange_.emplace(key).second) {
        Debug::LogWarning("Prefs: '" + std::string(key) + "' holds " + std::to_string(*value) +
                          ", outside " + std::to_string(min) + ".." + std::to_string(max) +
                          "; reading " + std::to_string(defaultValue));
    }
    return defaultValue;
}

float Prefs::GetFloat(std::string_view key, float defaultValue) {
    const float* value = Find<float>(key);
    return value ? *value : defaultValue;
}

std::string Prefs::GetString(std::string_view key, std::string_view defaultValue) {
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

// Prepares the map node for a key in advance, so its first Store links that node in instead of
// allocating one. Until then HasKey and the getters do not see the key.
void Prefs::Reserve(std::string_view key) {
    if (HasKey(key) || ReservedEntry(key) != reserved_.end()) {
        return;
    }
    // A node handle can only be taken out of a map, so a temporary one makes it; the 0 is a
    // placeholder that Store overwrites.
    PrefsEntries maker;
    reserved_.push_back(maker.extract(maker.emplace(std::string(key), 0).first));
}

std::vector<PrefsEntries::node_type>::iterator Prefs::ReservedEntry(std::string_view key) {
    return std::find_if(reserved_.begin(), reserved_.end(),
                        [key](const PrefsEntries::node_type& entry) { return entry.key() == key; });
}

// Writing back the value a key already holds changes nothing, so it costs no save.
void Prefs::Store(std::string_view key, StoredPref value) {
    ForgetFileLine(key);
    const auto found = values_.find(key);
    if (found == values_.end()) {
        if (const auto reserved = ReservedEntry(key); reserved != reserved_.end()) {
            reserved->mapped() = std::move(value);
            values_.insert(std::move(*reserved));
            reserved_.erase(reserved);
        } else {
            values_.emplace(std::string(key), std::move(value));
        }
    } else if (!SameStoredPref(found->second, value)) {
        found->second = std::move(value);
    } else {
        return;
    }
    MarkChanged();
}

// The first flag asks for a save; the second lets the next flush try at once instead of waiting
// out the retry delay.
void Prefs::MarkChanged() {
    dirty_ = true;
    changedSinceFailure_ = true;
}

bool Prefs::HasKey(std::string_view key) const {
    return values_.find(key) != values_.end();
}

void Prefs::DeleteKey(std::string_view key) {
    const auto found = values_.find(key);
    if (found != values_.end()) {
        values_.erase(found);
        ForgetFileLine(key);
        MarkChanged();
    }
}

void Prefs::DeleteAll() {
    fileLines_.clear();
    if (!values_.empty()) {
        values_.clear();
        MarkChanged();
    }
}

// Tries at once, even when nothing changed or a retry delay is running.
bool Prefs::Save() {
    return Attempt(Clock::now());
}

bool Prefs::FlushIfDirty(Clock::time_point now) {
    if (!dirty_) {
        return true;
    }
    // A lasting fault (a full disk, a read-only folder) would otherwise cost a full write
    // every frame.
    if (!lastSaveError_.empty() && !changedSinceFailure_ && now < retryAt_) {
        return false;
    }
    return Attempt(now);
}

bool Prefs::Attempt(Clock::time_point now) {
    if (InMemoryOnly()) {
        // With no file to write, the changes count as saved.
        dirty_ = false;
        return true;
    }
    // Cleared before the write, so it later tells only of changes made after this attempt. The
    // dirty flag is cleared on success alone, which keeps a failed save pending.
    changedSinceFailure_ = false;
    if (FsResult saved = WriteStore(); !saved.ok) {
        // Success resets the delay to zero, and the clamp lifts the next failure to
        // kFirstRetryDelay. Further failures wait twice that, then four times, up to
        // kLongestRetryDelay.
        retryDelay_ = std::clamp(retryDelay_ * 2, kFirstRetryDelay, kLongestRetryDelay);
        retryAt_ = now + retryDelay_;
        ReportSaveFailure(saved.error);
        return false;
    }
    // Tested before the error is cleared below, so recovery is logged once, on the first success
    // after a failure.
    if (!lastSaveError_.empty()) {
        Debug::Log("Prefs: saved '" + path_ + "' again");
    }
    lastSaveError_.clear();
    // Forgetting the reported errors lets the same fault be logged again if it returns after a
    // good save.
    reportedSaveErrors_.clear();
    retryDelay_ = {};
    dirty_ = false;
    return true;
}

FsResult Prefs::WriteStore() {
    if (!folder_.empty()) {
        if (FsResult created = fs_.CreateDirectories(folder_); !created.ok) {
            return FsResult::Failure("could not create folder '" + folder_ + "': " + created.error);
        }
    }
    WritePrefsFile(values_, marker_, saveText_);
    // What the next start would refuse to read is not written: the file keeps its last saved
    // values instead of being lost to them all.
    if (saveText_.size() > FileSystem::kMaxReadBytes) {
        return FsResult::Failure(FileSystem::TooLargeForAStore(saveText_.size()));
    }
    return fs_.WriteFile(targetPath_, temporaryPath_, saveText_);
}

// Each distinct error is logged once until a save succeeds. The remembered text also tells
// FlushIfDirty that the last attempt failed.
void Prefs::ReportSaveFailure(const std::string& error) {
    lastSaveError_ = error;
    if (reportedSaveErrors_.insert(error).second) {
        Debug::LogError("Prefs: cannot save '" + path_ + "': " + error);
    }
}

}  // namespace engine
