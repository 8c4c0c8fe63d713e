#pragma once
// The real file system, except that the step named in `failing` reports an error. A failing write
// writes half of its bytes first, and a failing close still closes, as real failures do.

#include <string>

#include "engine/prefs/FileSystem.h"

namespace engine::testing {

enum class FsStep { None, Read, Copy, CreateDirectories, Open, Write, Flush, Close, Rename };

class FaultyFileSystem : public FileSystem {
public:
    FsStep failing = FsStep::None;
    int opens = 0;

    FsRead ReadFile(const std::string& path) override {
        return failing == FsStep::Read ? FsRead{FsRead::Status::Failed, {}, "injected failure"}
                                       : real_.ReadFile(path);
    }
    bool Exists(const std::string& path) override { return real_.Exists(path); }
    std::string LinkTarget(const std::string& path) override { return real_.LinkTarget(path); }
    FsResult CreateDirectories(const std::string& path) override {
        return failing == FsStep::CreateDirectories ? Injected() : real_.CreateDirectories(path);
    }
    FsResult CopyFile(const std::string& from, const std::string& to) override {
        return failing == FsStep::Copy ? Injected() : real_.CopyFile(from, to);
    }
    FsResult Remove(const std::string& path) override { return real_.Remove(path); }
    FsResult OpenForWrite(const std::string& path, FileHandle& file) override {
        ++opens;
        return failing == FsStep::Open ? Injected() : real_.OpenForWrite(path, file);
    }
    FsResult Write(FileHandle file, std::string_view bytes) override {
        if (failing == FsStep::Write) {
            real_.Write(file, bytes.substr(0, bytes.size() / 2));
            return Injected();
        }
        return real_.Write(file, bytes);
    }
    FsResult Flush(FileHandle file) override {
        return failing == FsStep::Flush ? Injected() : real_.Flush(file);
    }
    FsResult Close(FileHandle file) override {
        FsResult closed = real_.Close(file);
        return failing == FsStep::Close ? Injected() : closed;
    }
    FsResult Rename(const std::string& from, const std::string& to) override {
        return failing == FsStep::Rename ? Injected() : real_.Rename(from, to);
    }

private:
    static FsResult Injected() { return FsResult::Failure("injected failure"); }

    FileSystem& real_ = FileSystem::Real();
};

}  // namespace engine::testing
