#pragma once
// One entry for every game's executable: it reads the command line (the shared flags and the
// game's own), prints --help or a usage under the game's name, finds the game's data, logs to
// stderr, handles the quit signals and the screenshot check, makes the world, registers the
// game's scenes and runs the window, headless or web host.
//
// Exit codes: 0 a run that ended well, 1 a failure (no data, scenes that cannot be registered,
// a screenshot that cannot be written, a store that cannot be saved), 2 a bad command line,
// 3 no window for --window, 128 + N a quit signal N.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "app/host/CommandLine.h"
#include "app/host/HeadlessHost.h"

namespace engine {
class World;
}

namespace app {

struct Game {
    std::string name;  // of the executable, in its usage and messages, and its data folder's
    GameFlags flags;   // beside the shared ones
    // The data folder when --assets gives none; empty: looked for beside the executable
    // (AssetsPath.h).
    std::filesystem::path assetsRoot;
    std::string prefsMarker;  // the first line of the preference store; empty: the engine's
    std::string version;      // recorded with the analytics
    // The template's own data (the interface's sprites, the bots' state graph, the material
    // patterns): the source tree's assets in a build of the tree, <prefix>/share/casualkit
    // for a game built against the installed package.
    std::filesystem::path templateData = CASUALKIT_DATA_DIR;
    // The resources root of the world for the data folder.
    std::function<std::filesystem::path(const std::filesystem::path& assetsRoot)> resourcesRoot;
    // Before the world is made: a command of the game's own (a designer's tool) runs and
    // returns its exit code; nullopt: the game plays. The log is not on stderr yet.
    std::function<std::optional<int>(const CommandLine& line,
                                     const std::filesystem::path& assetsRoot)>
        command;
    // Registers the game's scenes; an exception fails the run, with its message.
    std::function<void(engine::World& world, const std::filesystem::path& assetsRoot)>
        registerScenes;
    // Loads the first scene and runs a host (RunHost); empty: the scene of build index 0 in
    // the host the command line asks for.
    std::function<int(engine::World& world, const CommandLine& line)> play;
};

// `argv` as main has it.
int RunGame(const Game& game, int argc, char** argv);

// The host the command line asks for; in a browser always the web host, which never returns
// and tells the page the exit code (`beforeFrame` and `result` must then own what they use).
int RunHost(engine::World& world, const CommandLine& line, const BeforeFrame& beforeFrame = {},
            const RunResult& result = {});

}  // namespace app
