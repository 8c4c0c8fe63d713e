#pragma once
// The command line every game's executable shares (the hosts read it), and the flags a game
// adds to it, each with its help and the handler that reads its value.

#include <cstdint>
#include <functional>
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
    // A scripted player plays: the web host then steps a fixed 1/60 s, so a seed repeats its run.
    bool fixedStep = false;
    // Samples per pixel of the screen; empty: the host's default.
    std::optional<int> msaa;
    glm::vec3 acceleration{0.f};  // what a headless run reports as the device's, in g
    bool analytics = true;        // --no-analytics: the local analytics sink records nothing
};

// A flag a game adds. A name without a leading '-' is a command ("validate"): the first
// argument only.
struct GameFlag {
    std::string name;       // "--levels", "validate"
    std::string valueName;  // "N": the flag takes a value; empty: a switch
    // Its part of the usage: an option's "[--autoplay [--levels N]]" (empty: none, it is shown
    // with another), a command's form after the game's name ("validate [--assets DIR]").
    std::string usage;
    std::string help;  // its help lines, without their indent
    // Reads the value (empty for a switch); false with `error` set when it is bad.
    std::function<bool(const std::string& value, std::string& error)> read;
    std::string missing;  // the error when its value is missing; empty: "NAME needs a value"
};

struct GameFlags {
    std::vector<GameFlag> flags;
    // After every flag was read: the error of flags that do not go together; empty when they do.
    std::function<std::string()> check;
};

// Parses argv; on a bad argument returns nullopt and sets `error` to a text naming it.
std::optional<CommandLine> ParseCommandLine(const std::vector<std::string>& args,
                                            std::string& error, const GameFlags& game = {});

// The usage of the game `name`: the shared flags and the game's own.
std::string Usage(const std::string& name, const GameFlags& game = {},
                  const std::string& assetsDefault = {});

}  // namespace app
