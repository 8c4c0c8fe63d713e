#pragma once
// Linked programs kept on disk as the driver's own binaries (glGetProgramBinary), so that a
// later run links them without compiling: on a driver that keeps no shader cache of its own
// this skips every compile, and on one that does (Mesa) it still skips parsing and linking.
//
// One file per program name in the cache folder, holding the driver it came from, a hash of
// its sources and a checksum of the binary. An entry that is truncated, from another driver,
// for other sources, damaged, or refused by the driver is rebuilt from source and replaced,
// with one warning line; a missing one is built and stored silently. Entries are written
// atomically (a temporary file beside it, renamed over it). A cache that fails to write says
// so once and goes on without it.
//
// The browser (WebGL 2) has no program binaries: there every cache is disabled. Main thread
// only, with the context current.

#include <GLES3/gl3.h>

#include <filesystem>
#include <string>

namespace engine {

class GlProgramCache {
public:
    // A disabled cache: loads and stores nothing.
    GlProgramCache() = default;
    // Entries in `folder` (made when the first one is stored) for programs of `driver`.
    GlProgramCache(std::filesystem::path folder, std::string driver);

    // The cache the current context should use: the default folder when the driver offers
    // program binaries, disabled when it offers none (Mesa with its own cache turned off).
    static GlProgramCache ForCurrentDriver();
    // $XDG_CACHE_HOME/NAME/programs (NAME: Application::Name()), with ~/.cache for an unset or
    // relative XDG_CACHE_HOME; empty when neither it nor HOME is usable.
    static std::filesystem::path DefaultFolder();
    // Vendor, renderer and version of the current context's driver.
    static std::string CurrentDriver();

    bool Enabled() const { return !folder_.empty(); }
    const std::filesystem::path& Folder() const { return folder_; }
    // Where the program `name` is kept.
    std::filesystem::path EntryPath(const std::string& name) const;

    // A new program linked from the binary kept for `name` with these sources, or 0 (nothing
    // made) when there is none or it cannot be used.
    GLuint Load(const std::string& name, const char* vertexSource,
                const char* fragmentSource) const;
    // Call before linking a program that will be stored: the driver keeps its binary.
    void PrepareLink(GLuint program) const;
    // Keeps the binary of the linked `program` for `name` with these sources.
    void Store(const std::string& name, const char* vertexSource, const char* fragmentSource,
               GLuint program) const;

private:
    void Warn(const std::string& message) const;

    std::filesystem::path folder_;
    std::string driver_;
    mutable bool storeFailed_ = false;  // one warning per cache, not one per program
};

}  // namespace engine
