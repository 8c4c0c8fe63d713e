#include "engine/prefs/FileSystem.h"

namespace engine {

std::string FileSystem::TooLargeForAStore(size_t bytes) {
    return "too large for a store (" + std::to_string(bytes) + " bytes, at most " +
           std::to_string(kMaxReadBytes) + ")";
}

FsResult FileSystem::WriteFile(const std::string& path, const std::string& temporaryPath,
                               std::string_view bytes) {
    FileHandle file{};
    if (FsResult opened = OpenForWrite(temporaryPath, file); !opened.ok) {
        return Abandon(temporaryPath, "open temporary file '" + temporaryPath + "'", opened);
    }
    if (FsResult written = Write(file, bytes); !written.ok) {
        Close(file);
        return Abandon(temporaryPath, "write '" + temporaryPath + "'", written);
    }
    // Flushed before the rename, or a crash could leave the final name on data that was not yet
    // stored.
    if (FsResult flushed = Flush(file); !flushed.ok) {
        // Closed before Abandon removes the file, so the handle does not leak; the flush error is
        // the one reported.
        Close(file);
        return Abandon(temporaryPath, "flush '" + temporaryPath + "'", flushed);
    }
    // A failed close may hide a failed write-back, so it fails the save too.
    if (FsResult closed = Close(file); !closed.ok) {
        return Abandon(temporaryPath, "close '" + temporaryPath + "'", closed);
    }
    if (FsResult renamed = Rename(temporaryPath, path); !renamed.ok) {
        return Abandon(temporaryPath, "rename '" + temporaryPath + "' to '" + path + "'", renamed);
    }
    return FsResult::Success();
}

FsResult FileSystem::Abandon(const std::string& temporaryPath, const std::string& step,
                             const FsResult& failure) {
    // The result is ignored, so the caller gets the step's own failure.
    Remove(temporaryPath);
    return FsResult::Failure("could not " + step + ": " + failure.error);
}

}  // namespace engine
