/*
 * Takes a game from its command line to its exit code. Parsing, help and the search for assets
 * come first, so a bad argument or a missing folder ends the run before a world exists. A game's
 * command may then finish the run by itself; otherwise the world is made, the game registers its
 * scenes, and either its own play function or RunHost runs them.
 */
#include "app/host/RunGame.h"

#include <iostream>
#include <vector>

#include "app/host/AssetsPath.h"
#include "app/host/FrameOutput.h"
#include "app/host/QuitSignals.h"
#include "app/host/StderrLog.h"
#include "app/host/WindowHost.h"
#ifdef __EMSCRIPTEN__
#include "app/host/web/WebHost.h"
#endif
#include "engine/analytics/Analytics.h"
#include "engine/core/Engine.h"
#include "engine/platform/Application.h"
#include "engine/prefs/DefaultPrefsPath.h"

namespace app {
namespace {

// The first source given wins: --assets, then the game's own root, then a search that starts from
// the executable. The first two are returned without a check, so a wrong folder shows only when
// the game reads from it.
std::optional<std::filesystem::path> FindGameAssets(const Game& game, const CommandLine& line,
                                                    const char* argv0) {
    if (!line.assetsPath.empty()) {
        return line.assetsPath;
    }
    if (!game.assetsRoot.empty()) {
        return game.assetsRoot;
    }
    const AssetsSearch search = FindAssets(ExecutablePath(argv0));
    if (!search.found) {
        std::cerr << game.name << ": " << NoAssetsMessage(search) << "\n";
    }
    return search.found;
}

}  // namespace

int RunHost(engine::World& world, const CommandLine& line, const BeforeFrame& beforeFrame,
            const RunResult& result) {
#ifdef __EMSCRIPTEN__
    RunWebHost(world, line, beforeFrame, result);
#else
    const int exitCode = line.headless ? RunHeadlessHost(world, line, beforeFrame)
                                       : RunWindowHost(world, line, beforeFrame);
    // The result function has the last word on the exit code and sees the host's code, such as 130
    // after an interrupt.
    return result ? result(exitCode) : exitCode;
#endif
}

int RunGame(const Game& game, int argc, char** argv) {
    engine::Application::SetName(game.name);
    std::string error;
    const std::string assetsDefault = game.assetsRoot.string();
    // The program's own name is left out of the arguments; it serves below to find the executable.
    const auto line =
        ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc), error, game.flags);
    if (!line) {
        std::cerr << game.name << ": " << error << "\n"
                  << Usage(game.name, game.flags, assetsDefault);
        // 2 marks a command line that could not be read; the setup failures below return 1.
        return 2;
    }
    if (line->help) {
        std::cout << Usage(game.name, game.flags, assetsDefault);
        return 0;
    }
    const std::optional<std::filesystem::path> assetsRoot = FindGameAssets(game, *line, argv[0]);
    if (!assetsRoot) {
        return 1;
    }
    if (game.command) {
        // An empty result means that no command was given or that it leaves the game to run, and
        // the start goes on.
        if (const std::optional<int> exitCode = game.command(*line, *assetsRoot)) {
            return *exitCode;
        }
    }
    LogToStderr();
    InstallQuitSignals();
    // Tested before the world is made, so a bad path ends the run at once and not after all its
    // frames.
    if (!line->screenshotPath.empty() &&
        !FrameOutput::CanWriteScreenshot(line->screenshotPath, error)) {
        std::cerr << game.name << ": " << error << "\n";
        return 1;
    }

    engine::WorldOptions options;
    options.prefsPath = line->prefsPath.empty() ? engine::DefaultPrefsPath() : line->prefsPath;
    if (!game.prefsMarker.empty()) {
        // Set only when the game names one; otherwise the default of WorldOptions stays.
        options.prefsMarker = game.prefsMarker;
    }
    options.seed = line->seed;
    if (game.resourcesRoot) {
        options.resourcesRoot = game.resourcesRoot(*assetsRoot).string();
    }
#ifdef __EMSCRIPTEN__
    // The page's frame loop calls back after main's stack has unwound: the world lives on the
    // heap, as long as the page.
    engine::World& world = *new engine::World(options);
#else
    engine::World world(options);
#endif
    engine::Analytics::Configure(
        {line->analytics ? engine::Analytics::DefaultFile() : std::filesystem::path(),
         game.version});
    // Registering reads the game's data, so an exception here is reported with the folder that was
    // used, which tells a wrong --assets from a broken file.
    try {
        game.registerScenes(world, *assetsRoot);
    } catch (const std::exception& failure) {
        std::cerr << game.name << ": " << failure.what() << "\n"
                  << game.name << ": the game's data was read from " << assetsRoot->string()
                  << "; another folder can be given with --assets DIR\n";
        return 1;
    }
    // A game with its own play function takes over the rest of the run, including loading a scene;
    // without one, scene 0 is loaded here.
    if (game.play) {
        return game.play(world, *line);
    }
    world.LoadScene(0);
    return RunHost(world, *line);
}

}  // namespace app
