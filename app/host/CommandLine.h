#pragma once
// The command line of the facesculpt executable.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

namespace app {

// The exit code of a --window run when no window opens.
constexpr int kNoWindowExitCode = 3;

struct CommandLine {
    bool headless = false;
    std::optional<int64_t> frames;  // stop after this many frames
    std::string prefsPath;          // empty: the default path of the user's data folder
    std::string assetsPath;         // empty: looked for (AssetsPath.h)
    uint64_t seed = 1;
    int width = 720;  // of the window or the headless screen, pixels
    int height = 1280;
    bool sizeGiven = false;  // by --size; else a window fits itself to the display
    float dpi = 0.f;  // of the headless screen; 0: none reported, readers fall back to their own
    std::string screenshotPath;              // empty: no screenshot
    std::optional<int64_t> screenshotFrame;  // empty: the run's last frame
    bool help = false;
    bool windowOnly = false;  // no headless run when no window opens: exit kNoWindowExitCode
    bool autoplay = false;    // the built-in player plays
    int levels = 1;           // levels the built-in player plays before the run ends
    // Samples per pixel of the screen; empty: the host's default.
    std::optional<int> msaa;
    std::string patternsFile;      // "patterns FILE": list that material registry and exit
    bool validate = false;         // "validate": check every designer file and exit
    std::string contactSheetPath;  // "contact-sheet OUT.png": every level's faces, then exit
    glm::vec3 acceleration{0.f};   // what a headless run reports as the device's, in g
    bool analytics = true;         // --no-analytics: the local analytics sink records nothing
    std::string scene = "level";   // the registered scene to open, by name (case ignored)
};

// Parses argv; on a bad argument returns nullopt and sets `error` to a text naming it.
std::optional<CommandLine> ParseCommandLine(const std::vector<std::string>& args,
                                            std::string& error);

const char* Usage();

}  // namespace app
