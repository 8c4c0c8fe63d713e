/*
 * Keeps linked GL programs as files and turns them back into programs on a later run. Store reads
 * the driver's binary, wraps it in an Entry with the driver string and two hashes, and writes it
 * through Serialize; Load reads the file, takes it apart with Parse and Reader, and hands the
 * binary to GL only after driver, sources and checksum match. A problem in Load ends in a 0, which
 * tells the caller to build from source. PrepareLink has to come between creating a program and
 * linking it, and Store after the link.
 */
#include "engine/render/gl/GlProgramCache.h"

#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <optional>
#include <string_view>
#include <system_error>
#include <vector>

#include "engine/log/Debug.h"
#include "engine/platform/Application.h"
#include "engine/platform/FileBytes.h"
#include "engine/platform/UserFolder.h"
#include "engine/prefs/FileSystem.h"

namespace engine {
namespace {

// An entry: the magic, the driver (length, bytes), the sources' hash, the binary's hash, its
// format and length, then the binary. Native byte order: the cache never leaves the machine.
constexpr std::string_view kMagic = "GLPRGM01";
// 64 MiB (67,108,864 bytes), given to ReadFileBytes as the limit for one entry.
constexpr size_t kMaxEntryBytes = 64u << 20;

// Passing an earlier result as `hash` continues it: hashing "b" from the hash of "a" equals
// hashing "ab". The cast matters where char is signed: a byte such as 0xE9 would otherwise be
// sign-extended and flip the upper bits of the hash too.
uint64_t Fnv1a(std::string_view bytes, uint64_t hash = 14695981039346656037ull) {
    for (const char c : bytes) {
        hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    }
    return hash;
}

uint64_t SourceHash(const char* vertexSource, const char* fragmentSource) {
    // The separator keeps "ab" + "c" apart from "a" + "bc".
    return Fnv1a(fragmentSource, Fnv1a(std::string_view("\0", 1), Fnv1a(vertexSource)));
}

// `binary` is only a view: into the file's bytes after Parse, into Store's vector when writing.
// That buffer must outlive the entry.
struct Entry {
    std::string driver;
    uint64_t sourceHash = 0;
    uint64_t binaryHash = 0;
    uint32_t format = 0;
    std::string_view binary;
};

template <class T>
void Append(std::string& out, T value) {
    out.append(reinterpret_cast<const char*>(&value), sizeof value);
}

// Field order and widths must match Parse. With a 5-byte driver string and a 100-byte binary the
// entry takes 8 + 4 + 5 + 8 + 8 + 4 + 4 + 100 = 141 bytes.
std::string Serialize(const Entry& entry) {
    std::string out(kMagic);
    Append(out, static_cast<uint32_t>(entry.driver.size()));
    out += entry.driver;
    Append(out, entry.sourceHash);
    Append(out, entry.binaryHash);
    Append(out, entry.format);
    Append(out, static_cast<uint32_t>(entry.binary.size()));
    out += entry.binary;
    return out;
}

// Reads fields off the front of an entry's bytes; false once they run out.
class Reader {
public:
    explicit Reader(std::string_view bytes) : rest_(bytes) {}
    template <class T>
    bool Read(T& value) {
        if (rest_.size() < sizeof value) {
            return false;
        }
        // Copied rather than cast, because a field can sit at any offset: after a 5-byte driver
        // string the source hash starts at byte 17.
        std::memcpy(&value, rest_.data(), sizeof value);
        rest_.remove_prefix(sizeof value);
        return true;
    }
    bool Read(size_t count, std::string_view& bytes) {
        // Checked before the view is taken, so a damaged length larger than the rest fails instead
        // of moving the view past its end.
        if (rest_.size() < count) {
            return false;
        }
        bytes = rest_.substr(0, count);
        rest_.remove_prefix(count);
        return true;
    }
    bool AtEnd() const { return rest_.empty(); }

private:
    std::string_view rest_;
};

// The entry in `bytes`, or nothing with `problem` saying what is wrong with it.
std::optional<Entry> Parse(std::string_view bytes, std::string& problem) {
    Reader reader(bytes);
    std::string_view magic;
    if (!reader.Read(kMagic.size(), magic) || magic != kMagic) {
        problem = bytes.size() < kMagic.size() ? "is truncated" : "is not a program cache entry";
        return std::nullopt;
    }
    Entry entry;
    uint32_t driverLength = 0;
    uint32_t binaryLength = 0;
    std::string_view driver;
    // The || chain runs left to right and stops at the first failure, so each length is read
    // before the bytes it measures.
    if (!reader.Read(driverLength) || !reader.Read(driverLength, driver) ||
        !reader.Read(entry.sourceHash) || !reader.Read(entry.binaryHash) ||
        !reader.Read(entry.format) || !reader.Read(binaryLength) ||
        !reader.Read(binaryLength, entry.binary)) {
        problem = "is truncated";
        return std::nullopt;
    }
    if (!reader.AtEnd()) {
        problem = "has bytes past its end";
        return std::nullopt;
    }
    entry.driver = driver;
    return entry;
}

// Clears what a refused binary left in the error flags, so no later check sees it.
void DrainErrors() {
    while (glGetError() != GL_NO_ERROR) {
    }
}

std::string GlString(GLenum name) {
    const GLubyte* text = glGetString(name);
    return text ? reinterpret_cast<const char*>(text) : "";
}

}  // namespace

GlProgramCache::GlProgramCache(std::filesystem::path folder, std::string driver)
    : folder_(std::move(folder)), driver_(std::move(driver)) {}

GlProgramCache GlProgramCache::ForCurrentDriver() {
#ifdef __EMSCRIPTEN__
    return {};
#else
    GLint formats = 0;
    glGetIntegerv(GL_NUM_PROGRAM_BINARY_FORMATS, &formats);
    if (formats <= 0) {
        return {};
    }
    return {DefaultFolder(), CurrentDriver()};
#endif
}

std::filesystem::path GlProgramCache::DefaultFolder() {
    const std::filesystem::path folder = UserFolder("XDG_CACHE_HOME", ".cache");
    // An empty folder has to stay empty: appending to it would give a relative path, and Enabled()
    // would then be true.
    return folder.empty() ? folder : folder / Application::Name() / "programs";
}

std::string GlProgramCache::CurrentDriver() {
    return GlString(GL_VENDOR) + " | " + GlString(GL_RENDERER) + " | " + GlString(GL_VERSION);
}

std::filesystem::path GlProgramCache::EntryPath(const std::string& name) const {
    std::string file;
    for (const char c : name) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                           (c >= '0' && c <= '9') || c == '-' || c == '_';
        // A name such as "Sky/Day" becomes Sky_Day.bin, so a slash in a name cannot ask for a
        // subfolder, which Store would not create.
        file += plain ? c : '_';
    }
    return folder_ / (file + ".bin");
}

void GlProgramCache::Warn(const std::string& message) const {
    Debug::LogWarning("GL program cache: " + message);
}

GLuint GlProgramCache::Load(const std::string& name, const char* vertexSource,
                            const char* fragmentSource) const {
#ifdef __EMSCRIPTEN__
    (void)name, (void)vertexSource, (void)fragmentSource;
    return 0;
#else
    if (!Enabled()) {
        return 0;
    }
    const std::filesystem::path path = EntryPath(name);
    std::error_code error;
    // The error_code overload does not throw; a failed query counts as a missing entry.
    if (!std::filesystem::exists(path, error)) {
        return 0;
    }
    const std::string where = "'" + path.string() + "' ";
    std::string bytes;
    try {
        bytes = ReadFileBytes(path, kMaxEntryBytes);
    } catch (const FileReadError& failure) {
        Warn(where + "cannot be read (" + failure.what() + "); built again from source");
        return 0;
    }
    std::string problem;
    const std::optional<Entry> entry = Parse(bytes, problem);
    // When Parse fails, `problem` is already set and each branch is skipped, so an empty `problem`
    // below means that the entry parsed and all three checks passed.
    if (entry && entry->driver != driver_) {
        problem = "comes from another driver";
    } else if (entry && entry->sourceHash != SourceHash(vertexSource, fragmentSource)) {
        problem = "was made from other sources";
    } else if (entry && entry->binaryHash != Fnv1a(entry->binary)) {
        problem = "is damaged";
    }
    if (!problem.empty()) {
        Warn(where + problem + "; built again from source");
        return 0;
    }
    const GLuint program = glCreateProgram();
    glProgramBinary(program, entry->format, entry->binary.data(),
                    static_cast<GLsizei>(entry->binary.size()));
    GLint linked = GL_FALSE;
    // The link status is the verdict here: a driver may refuse a binary even though its driver
    // string and checksum both match.
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked != GL_TRUE) {
        glDeleteProgram(program);
        DrainErrors();
        Warn(where + "is refused by the driver; built again from source");
        return 0;
    }
    return program;
#endif
}

void GlProgramCache::PrepareLink(GLuint program) const {
#ifdef __EMSCRIPTEN__
    (void)program;
#else
    if (Enabled()) {
        glProgramParameteri(program, GL_PROGRAM_BINARY_RETRIEVABLE_HINT, GL_TRUE);
    }
#endif
}

void GlProgramCache::Store(const std::string& name, const char* vertexSource,
                           const char* fragmentSource, GLuint program) const {
#ifdef __EMSCRIPTEN__
    (void)name, (void)vertexSource, (void)fragmentSource, (void)program;
#else
    // Once a write has failed, later stores return here while Load goes on reading existing
    // entries.
    if (!Enabled() || storeFailed_) {
        return;
    }
    GLint length = 0;
    glGetProgramiv(program, GL_PROGRAM_BINARY_LENGTH, &length);
    if (length <= 0) {
        return;  // the driver keeps no binary of this program
    }
    std::vector<char> binary(static_cast<size_t>(length));
    GLsizei written = 0;
    GLenum format = 0;
    glGetProgramBinary(program, length, &written, &format, binary.data());
    if (written <= 0) {
        DrainErrors();
        return;
    }
    Entry entry;
    entry.driver = driver_;
    entry.sourceHash = SourceHash(vertexSource, fragmentSource);
    // `written` and not `length`: only the bytes that GL filled belong to the entry.
    entry.binary = std::string_view(binary.data(), static_cast<size_t>(written));
    entry.binaryHash = Fnv1a(entry.binary);
    entry.format = format;

    FileSystem& files = FileSystem::Real();
    const std::string path = EntryPath(name).string();
    // One result serves both steps, so the file is written only when the folder could be made, and
    // either failure reaches the same warning.
    FsResult result = files.CreateDirectories(folder_.string());
    if (result.ok) {
        // A temporary file of this process's own: runs that start together each write
        // theirs whole, and the last rename wins.
        const std::string temporary =
            FileSystem::TemporaryPathFor(path) + "." + std::to_string(::getpid());
        result = files.WriteFile(path, temporary, Serialize(entry));
    }
    if (!result.ok) {
        storeFailed_ = true;
        Warn("'" + folder_.string() + "' keeps no programs (" + result.error +
             "); every run builds them from source");
    }
#endif
}

}  // namespace engine
