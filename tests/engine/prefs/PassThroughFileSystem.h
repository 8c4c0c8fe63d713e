#pragma once
// The real file system behind the interface, every step forwarded: test file systems derive from
// it and override only the steps they break or watch.

#include <string>

#include "engine/prefs/FileSystem.h"

namespace engine::testing {

class PassThroughFileSystem : public FileSystem {
public:
    FsRead ReadFile(const std::string& path) override { return real_.ReadFile(path); }
    bool Exists(const std::string& path) override { return real_.Exists(path); }
    std::string LinkTarget(const std::string& path) override { return real_.LinkTarget(path); }
    FsResult CreateDirectories(const std::string& path) override {
        return real_.CreateDirectories(path);
    }
    FsResult CopyFile(const std::string& from, const std::string& to) override {
        return real_.CopyFile(from, to);
    }
    FsResult Remove(const std::string& path) override { return real_.Remove(path); }
    FsResult OpenForWrite(const std::string& path, FileHandle& file) override {
        return real_.OpenForWrite(path, file);
    }
    FsResult Write(FileHandle file, std::string_view bytes) override {
        return real_.Write(file, bytes);
    }
    FsResult Flush(FileHandle file) override { return real_.Flush(file); }
    FsResult Close(FileHandle file) override { return real_.Close(file); }
    FsResult Rename(const std::string& from, const std::string& to) override {
        return real_.Rename(from, to);
    }

private:
    FileSystem& real_ = FileSystem::Real();
};

}  // namespace engine::testing
