// FileSystem on POSIX calls, so every step reports its own errno and the flush is a real fsync.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <filesystem>
#include <string>
#include <system_error>
#include <utility>

#include "engine/prefs/FileSystem.h"

namespace engine {
namespace {

constexpr mode_t kFileMode = 0644;
constexpr int kMaxFollowedLinks = 40;  // Linux's own limit (ELOOP)

FsResult ErrnoFailure() {
    return FsResult::Failure(std::generic_category().message(errno));
}

FsResult WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return ErrnoFailure();
        }
        bytes.remove_prefix(static_cast<size_t>(written));
    }
    return FsResult::Success();
}

FsRead ReadFailure(std::string error) {
    return {FsRead::Status::Failed, {}, std::move(error)};
}

const char* KindOf(mode_t mode) {
    if (S_ISDIR(mode)) {
        return "a folder";
    }
    if (S_ISFIFO(mode)) {
        return "a FIFO";
    }
    if (S_ISCHR(mode)) {
        return "a character device";
    }
    if (S_ISBLK(mode)) {
        return "a block device";
    }
    if (S_ISSOCK(mode)) {
        return "a socket";
    }
    return "another kind of file";
}

// Reads at most one byte past the cap, so a file that grows while it is read still fails.
FsRead ReadCapped(int fd, size_t expectedSize) {
    FsRead result{FsRead::Status::Read, {}, {}};
    result.contents.reserve(expectedSize);
    char buffer[16 * 1024];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            return ReadFailure(std::generic_category().message(errno));
        }
        if (got == 0) {
            return result;
        }
        result.contents.append(buffer, static_cast<size_t>(got));
        if (result.contents.size() > FileSystem::kMaxReadBytes) {
            return ReadFailure("grew past " + std::to_string(FileSystem::kMaxReadBytes) +
                               " bytes while being read");
        }
    }
}

using FolderName = std::array<char, PATH_MAX>;

// The folder of `path`, written into `folder` so that a save allocates nothing; null when it
// does not fit, which a path the system has just accepted never does.
const char* FolderOf(const std::string& path, FolderName& folder) {
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos) {
        return ".";
    }
    const size_t length = std::max<size_t>(slash, 1);  // "/name" lies in the root
    if (length >= folder.size()) {
        return nullptr;
    }
    path.copy(folder.data(), length);
    folder[length] = '\0';
    return folder.data();
}

// Makes a rename inside `folder` survive a power cut. Some file systems cannot sync a folder and
// say so with EINVAL; there the rename is as durable as it gets.
FsResult SyncFolder(const char* folder) {
    const int fd = ::open(folder, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        return ErrnoFailure();
    }
    FsResult result = FsResult::Success();
    if (::fsync(fd) != 0 && errno != EINVAL && errno != ENOTSUP) {
        result = ErrnoFailure();
    }
    ::close(fd);
    return result;
}

class RealFileSystem final : public FileSystem {
public:
    // O_NONBLOCK: opening a FIFO would otherwise wait for a writer; it changes nothing for a
    // regular file.
    FsRead ReadFile(const std::string& path) override {
        const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (fd < 0) {
            if (errno == ENOENT || errno == ENOTDIR) {
                return {};
            }
            return ReadFailure(std::generic_category().message(errno));
        }
        struct stat info {};
        FsRead result;
        if (::fstat(fd, &info) != 0) {
            result = ReadFailure(std::generic_category().message(errno));
        } else if (!S_ISREG(info.st_mode)) {
            result = ReadFailure(std::string("not a regular file but ") + KindOf(info.st_mode));
        } else if (static_cast<uintmax_t>(info.st_size) > kMaxReadBytes) {
            result = ReadFailure(TooLargeForAStore(static_cast<size_t>(info.st_size)));
        } else {
            result = ReadCapped(fd, static_cast<size_t>(info.st_size));
        }
        ::close(fd);
        return result;
    }

    bool Exists(const std::string& path) override {
        struct stat info {};
        return ::stat(path.c_str(), &info) == 0;
    }

    // Relative targets are taken from the link's folder; a loop ends after as many links as the
    // system would follow, and reading the store then fails on it.
    std::string LinkTarget(const std::string& path) override {
        std::string current = path;
        for (int links = 0; links < kMaxFollowedLinks; ++links) {
            std::array<char, PATH_MAX> target{};
            const ssize_t length = ::readlink(current.c_str(), target.data(), target.size());
            if (length <= 0 || static_cast<size_t>(length) >= target.size()) {
                return current;  // no link (or none the system could follow)
            }
            const std::string_view next(target.data(), static_cast<size_t>(length));
            const size_t slash = current.rfind('/');
            current = next.front() == '/' || slash == std::string::npos
                          ? std::string(next)
                          : current.substr(0, slash + 1) + std::string(next);
        }
        return current;
    }

    // The folder is there at almost every save, and checking for it allocates nothing.
    FsResult CreateDirectories(const std::string& path) override {
        struct stat info {};
        if (::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) {
            return FsResult::Success();
        }
        std::error_code error;
        std::filesystem::create_directories(path, error);
        return error ? FsResult::Failure(error.message()) : FsResult::Success();
    }

    FsResult CopyFile(const std::string& from, const std::string& to) override {
        const FsRead read = ReadFile(from);
        if (read.status != FsRead::Status::Read) {
            return FsResult::Failure("cannot read '" + from + "'" +
                                     (read.error.empty() ? "" : ": " + read.error));
        }
        const int fd = ::open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, kFileMode);
        if (fd < 0) {
            return ErrnoFailure();
        }
        FsResult result = WriteAll(fd, read.contents);
        if (result.ok && ::fsync(fd) != 0) {
            result = ErrnoFailure();
        }
        if (::close(fd) != 0 && result.ok) {
            result = ErrnoFailure();
        }
        if (!result.ok) {
            ::unlink(to.c_str());
        }
        return result;
    }

    FsResult Remove(const std::string& path) override {
        if (::unlink(path.c_str()) != 0 && errno != ENOENT) {
            return ErrnoFailure();
        }
        return FsResult::Success();
    }

    FsResult OpenForWrite(const std::string& path, FileHandle& file) override {
        file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, kFileMode);
        return file < 0 ? ErrnoFailure() : FsResult::Success();
    }

    FsResult Write(FileHandle file, std::string_view bytes) override {
        return WriteAll(file, bytes);
    }

    FsResult Flush(FileHandle file) override {
        return ::fsync(file) == 0 ? FsResult::Success() : ErrnoFailure();
    }

    // Not retried on EINTR: Linux has released the descriptor by then.
    FsResult Close(FileHandle file) override {
        return ::close(file) == 0 ? FsResult::Success() : ErrnoFailure();
    }

    FsResult Rename(const std::string& from, const std::string& to) override {
        if (::rename(from.c_str(), to.c_str()) != 0) {
            return ErrnoFailure();
        }
        FolderName folderName;
        const char* folder = FolderOf(to, folderName);
        if (folder == nullptr) {
            return FsResult::Failure("renamed, but the folder of '" + to + "' is too long to sync");
        }
        if (FsResult synced = SyncFolder(folder); !synced.ok) {
            std::string error = "renamed, but syncing folder '";
            error += folder;
            error += "' failed: ";
            error += synced.error;
            return FsResult::Failure(std::move(error));
        }
        return FsResult::Success();
    }
};

}  // namespace

FileSystem& FileSystem::Real() {
    static RealFileSystem instance;
    return instance;
}

}  // namespace engine
