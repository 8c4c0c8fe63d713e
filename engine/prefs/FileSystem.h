#pragma once
// The few file operations the preference store needs, behind an interface so tests can make any
// single step fail. WriteFile runs the steps of an atomic replace on top of them.

#include <string>
#include <string_view>
#include <utility>

namespace engine {

// Outcome of one file operation; `error` says what went wrong when `ok` is false.
struct FsResult {
    bool ok = true;
    std::string error;

    static FsResult Success() { return {}; }
    static FsResult Failure(std::string error) { return {false, std::move(error)}; }
};

// Outcome of reading a whole file.
struct FsRead {
    enum class Status { Read, Missing, Failed };
    Status status = Status::Missing;
    std::string contents;  // when Read
    std::string error;     // when Failed: what was wrong
};

using FileHandle = int;

class FileSystem {
public:
    virtual ~FileSystem() = default;

    // The POSIX implementation, shared by everyone.
    static FileSystem& Real();

    // A store is a few hundred bytes: a larger file is not one. Prefs never writes more.
    static constexpr size_t kMaxReadBytes = 1 << 20;

    // The reason given for a file, or a store's text, larger than kMaxReadBytes.
    static std::string TooLargeForAStore(size_t bytes);

    // Reads a regular file of at most kMaxReadBytes. Anything else (a FIFO, a device, a
    // folder, a larger file) fails at once, without blocking or reading it.
    virtual FsRead ReadFile(const std::string& path) = 0;
    virtual bool Exists(const std::string& path) = 0;
    // The path that `path` names once its symbolic links are followed (a dangling link's
    // target included), so a save replaces that file and keeps the links; `path` itself when it
    // is no link.
    virtual std::string LinkTarget(const std::string& path) = 0;
    virtual FsResult CreateDirectories(const std::string& path) = 0;
    // Never overwrites: fails when `to` exists.
    virtual FsResult CopyFile(const std::string& from, const std::string& to) = 0;
    // Removing a file that does not exist succeeds.
    virtual FsResult Remove(const std::string& path) = 0;

    // The steps of WriteFile, in the order it calls them. OpenForWrite creates or truncates.
    virtual FsResult OpenForWrite(const std::string& path, FileHandle& file) = 0;
    virtual FsResult Write(FileHandle file, std::string_view bytes) = 0;
    // Returns only once the bytes are on the storage device.
    virtual FsResult Flush(FileHandle file) = 0;
    virtual FsResult Close(FileHandle file) = 0;
    // Replaces `to` in one step, and makes the new name durable.
    virtual FsResult Rename(const std::string& from, const std::string& to) = 0;

    // Replaces `path` with `bytes` so that a crash at any moment leaves either the old or the new
    // file: writes `temporaryPath` (TemporaryPathFor(path), which a caller that saves often
    // computes once) beside it, flushes it and renames it over `path`. Allocates nothing unless a
    // step fails; on failure the temporary file is removed and the error names the step and the
    // file.
    FsResult WriteFile(const std::string& path, const std::string& temporaryPath,
                       std::string_view bytes);

    // The name of the temporary file beside `path` that WriteFile writes.
    static std::string TemporaryPathFor(const std::string& path) { return path + ".tmp"; }

private:
    FsResult Abandon(const std::string& temporaryPath, const std::string& step,
                     const FsResult& failure);
};

}  // namespace engine
