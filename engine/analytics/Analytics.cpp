/*
 * Appends one JSON line per configured run to a local file. Configure fills a single process-wide
 * state, and Start then builds the line from those options, the clock, the build's platform and
 * the environment, and hands it to Append. Append reports failure through its return value and an
 * error text, which Start turns into a warning.
 */
#include "engine/analytics/Analytics.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <system_error>

#include <nlohmann/json.hpp>

#include "engine/log/Debug.h"
#include "engine/platform/Application.h"
#include "engine/platform/UserFolder.h"

namespace engine {
namespace {

struct State {
    AnalyticsOptions options;
    bool started = false;
};

// Built on first use, so it needs no set-up; until Configure runs, the file is empty and Start
// does nothing.
State& Current() {
    static State state;
    return state;
}

const char* PlatformName() {
#if defined(__ANDROID__)
    return "Android";
#elif defined(__EMSCRIPTEN__)
    return "Web";
#elif defined(__linux__)
    return "Linux";
#elif defined(__APPLE__)
    return "macOS";
#elif defined(_WIN32)
    return "Windows";
#else
    return "Unknown";
#endif
}

// The locale the user runs the game in, as the environment names it.
std::string Language() {
    // Ordered as POSIX ranks them, LC_ALL overriding the rest; a variable that is set but empty
    // counts as unset.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (value && *value) {
            return value;
        }
    }
    return "unknown";
}

std::string UtcNow() {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    // The formatted time takes 20 characters and a terminator, so 32 bytes leave room.
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
    return text;
}

// Appends `line` in one write, so concurrent runs never interleave their lines.
bool Append(const std::filesystem::path& file, const std::string& line, std::string& error) {
    std::error_code code;
    std::filesystem::create_directories(file.parent_path(), code);
    // The code is tested rather than the return value, which is also false when the folder already
    // exists.
    if (code) {
        error = code.message();
        return false;
    }
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (fd < 0) {
        error = std::strerror(errno);
        return false;
    }
    const ssize_t written = ::write(fd, line.data(), line.size());
    // Saved before close, which may overwrite errno.
    const int writeError = errno;
    ::close(fd);
    if (written != static_cast<ssize_t>(line.size())) {
        error = written < 0 ? std::strerror(writeError) : "the line was cut short";
        return false;
    }
    return true;
}

}  // namespace

void Analytics::Configure(AnalyticsOptions options) {
    // Replacing the whole state also clears the started flag.
    Current() = {std::move(options), false};
}

std::filesystem::path Analytics::DefaultFile() {
    const std::filesystem::path folder = UserFolder("XDG_STATE_HOME", ".local/state");
    return folder.empty() ? folder : folder / Application::Name() / "analytics.jsonl";
}

bool Analytics::Start() {
    State& state = Current();
    if (state.started || state.options.file.empty()) {
        return false;
    }
    state.started = true;  // also after a failure: one warning per run, not one per scene
    // The ordered type keeps the keys in this order, and the -1 indent below keeps the record on
    // one line.
    const nlohmann::ordered_json line = {{"event", "start"},
                                         {"time", UtcNow()},
                                         {"version", state.options.version},
                                         {"platform", PlatformName()},
                                         {"language", Language()}};
    std::string error;
    // Replacement characters instead of an exception for bytes that are not UTF-8.
    if (!Append(state.options.file,
                line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n",
                error)) {
        Debug::LogWarning("Analytics file '" + state.options.file.string() +
                          "' is not written: " + error);
        return false;
    }
    return true;
}

bool Analytics::Started() {
    return Current().started;
}

}  // namespace engine
