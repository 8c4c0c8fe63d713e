/*
 * Makes one chosen step of loading or saving fail, so that a test can watch how a store reacts.
 * Each override compares `failing` with its own step, then returns a failure or forwards to the
 * base class and so to the real disk. A test may change `failing` between two calls on the same
 * object, for example to let a retry succeed. Steps without an override, such as Exists and
 * Remove, are forwarded whatever `failing` says.
 */
#pragma once
// The real file system, except that the step named in `failing` reports an error. A failing write
// writes half of its bytes first, and a failing close still closes, as real failures do.

#include <string>

#include "tests/engine/prefs/PassThroughFileSystem.h"

namespace engine::testing {

enum class FsStep { None, Read, Copy, CreateDirectories, Open, Write, Flush, Close, Rename };

class FaultyFileSystem : public PassThroughFileSystem {
public:
    FsStep failing = FsStep::None;
    int opens = 0;

    FsRead ReadFile(const std::string& path) override {
        return failing == FsStep::Read ? FsRead{FsRead::Status::Failed, {}, "injected failure"}
                                       : PassThroughFileSystem::ReadFile(path);
    }
    FsResult CreateDirectories(const std::string& path) override {
        return failing == FsStep::CreateDirectories
                   ? Injected()
                   : PassThroughFileSystem::CreateDirectories(path);
    }
    FsResult CopyFile(const std::string& from, const std::string& to) override {
        return failing == FsStep::Copy ? Injected() : PassThroughFileSystem::CopyFile(from, to);
    }
    FsResult OpenForWrite(const std::string& path, FileHandle& file) override {
        // Counted before the failure check, so an attempt that fails here counts too; tests take
        // the difference of two readings as the number of saves tried.
        ++opens;
        return failing == FsStep::Open ? Injected()
                                       : PassThroughFileSystem::OpenForWrite(path, file);
    }
    FsResult Write(FileHandle file, std::string_view bytes) override {
        if (failing == FsStep::Write) {
            // The half is rounded down, so 5 bytes write 2 and a single byte writes none.
            PassThroughFileSystem::Write(file, bytes.substr(0, bytes.size() / 2));
            return Injected();
        }
        return PassThroughFileSystem::Write(file, bytes);
    }
    FsResult Flush(FileHandle file) override {
        return failing == FsStep::Flush ? Injected() : PassThroughFileSystem::Flush(file);
    }
    FsResult Close(FileHandle file) override {
        FsResult closed = PassThroughFileSystem::Close(file);
        return failing == FsStep::Close ? Injected() : closed;
    }
    FsResult Rename(const std::string& from, const std::string& to) override {
        return failing == FsStep::Rename ? Injected() : PassThroughFileSystem::Rename(from, to);
    }

private:
    static FsResult Injected() { return FsResult::Failure("injected failure"); }
};

}  // namespace engine::testing
