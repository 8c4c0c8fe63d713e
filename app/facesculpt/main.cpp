// facesculpt: the game's executable.

#include <cstdio>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <SDL.h>

#include "app/facesculpt/Version.h"
#include "app/facesculpt/autoplay/Autoplay.h"
#include "app/facesculpt/showcase_tour/ShowcaseTour.h"
#include "app/host/AssetsPath.h"
#include "app/host/CommandLine.h"
#include "app/host/FrameOutput.h"
#include "app/host/HeadlessHost.h"
#include "app/host/QuitSignals.h"
#include "app/host/WindowHost.h"
#include "content/showcase/ShowcaseScene.h"
#ifdef __EMSCRIPTEN__
#include "app/host/web/WebHost.h"
#else
#include "app/facesculpt/contact_sheet/ContactSheet.h"
#include "content/validate/AssetValidation.h"
#endif
#include "content/level/LevelScene.h"
#include "content/materials/PatternsListing.h"
#include "content/ui/LevelUi.h"
#include "engine/analytics/Analytics.h"
#include "engine/core/Engine.h"
#include "engine/log/Debug.h"
#include "engine/platform/Application.h"
#include "engine/prefs/DefaultPrefsPath.h"
#include "src/game/LevelManager.h"

namespace {

void PrintLogToStderr(const engine::LogEntry& entry) {
    std::string line = "[" + std::string(engine::LogTypeName(entry.type)) + "] ";
    line += entry.message;
    line += '\n';
    std::fputs(line.c_str(), stderr);
}

// A level that cannot be set up: the error goes to stderr, and in a window to a message box
// too; the built-in player stops (it would wait for a character forever) and the run exits 1.
std::string levelFailure;

void OnLevelFailure(bool headless, const std::string& error) {
    levelFailure = error;
    std::cerr << "facesculpt: the level cannot be set up: " << error << "\n";
    if (!headless) {
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "facesculpt",
                                 ("The level cannot be set up:\n" + error).c_str(), nullptr);
    }
}

// The scenes of this executable, each under its name for --scene. A game adds its scenes here.
void RegisterScenes(engine::World& world, const std::filesystem::path& assetsRoot) {
    RegisterLevelScene(world, assetsRoot);
    static_assert(ShowcaseScene::BuildIndex == ShowcaseSceneIndex,
                  "the start screen's debug button opens the showcase by this index");
    ShowcaseScene::Register(world, assetsRoot);
}

// The names of the registered scenes, for an error about one that is not.
std::string SceneList(const engine::World& world) {
    std::string list;
    for (const std::string& name : world.SceneNames()) {
        list += (list.empty() ? "" : ", ") + name;
    }
    return list;
}

// The host the command line asks for; in a browser always the web host, which never returns
// and tells the page the exit code.
int RunHost(engine::World& world, const app::CommandLine& line,
            const app::BeforeFrame& beforeFrame = {}, const app::RunResult& result = {}) {
#ifdef __EMSCRIPTEN__
    app::RunWebHost(world, line, beforeFrame, result);
#else
    const int exitCode = line.headless ? app::RunHeadlessHost(world, line, beforeFrame)
                                       : app::RunWindowHost(world, line, beforeFrame);
    return result ? result(exitCode) : exitCode;
#endif
}

// The built-in player plays the level scene; its level lines are all that goes to stdout.
int RunAutoplay(engine::World& world, const app::CommandLine& line) {
    // The frame function owns the player: in a browser the frame loop outlives this stack frame.
    auto player = std::make_shared<app::Autoplay>(world, std::cout, line.levels, line.seed);
    app::BeforeFrame act = [player] { return levelFailure.empty() && player->Act(); };
    return RunHost(world, line, act);
}

// The showcase's scripted tour; a checkpoint that failed fails the run.
int RunShowcaseTour(engine::World& world, const app::CommandLine& line) {
    // Owned by the frame function, as the player is.
    auto tour = std::make_shared<app::ShowcaseTour>(world, std::cout);
    app::BeforeFrame act = [tour] { return tour->Act(); };
    app::RunResult result = [tour](int exitCode) {
        return exitCode == 0 && !tour->AllOk() ? 1 : exitCode;
    };
    return RunHost(world, line, act, result);
}

}  // namespace

// Sanitizer builds only: SDL's D-Bus connection (opened with a window) is libdbus's own, which
// it keeps to the end of the process.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}

int main(int argc, char** argv) {
    engine::Application::SetName("facesculpt");
    std::string error;
    auto line = app::ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!line) {
        std::cerr << "facesculpt: " << error << "\n" << app::Usage();
        return 2;
    }
    if (line->help) {
        std::cout << app::Usage();
        return 0;
    }
    std::filesystem::path assetsRoot = line->assetsPath;
    if (assetsRoot.empty()) {
        const app::AssetsSearch search = app::FindAssets(app::ExecutablePath(argv[0]));
        if (!search.found) {
            std::cerr << "facesculpt: " << app::NoAssetsMessage(search) << "\n";
            return 1;
        }
        assetsRoot = *search.found;
    }
    if (!line->patternsFile.empty()) {
        return ListPatterns(line->patternsFile, assetsRoot, std::cout, std::cerr);
    }
#ifndef __EMSCRIPTEN__  // the designer's tools are the desktop's
    if (line->validate) {
        return RunValidate(assetsRoot, std::cout);
    }
#endif
    engine::Debug::AddHandler(PrintLogToStderr);
#ifndef __EMSCRIPTEN__
    if (!line->contactSheetPath.empty()) {
        return app::RunContactSheet(line->contactSheetPath, assetsRoot, line->seed, std::cerr);
    }
#endif
    app::InstallQuitSignals();
    if (!line->screenshotPath.empty() &&
        !app::FrameOutput::CanWriteScreenshot(line->screenshotPath, error)) {
        std::cerr << "facesculpt: " << error << "\n";
        return 1;
    }

    engine::WorldOptions options;
    options.prefsPath = line->prefsPath.empty() ? engine::DefaultPrefsPath() : line->prefsPath;
    options.prefsMarker = app::kPrefsMarker;
    options.seed = line->seed;
    options.resourcesRoot = LevelScene::ResourcesRoot(assetsRoot).string();
#ifdef __EMSCRIPTEN__
    // The page's frame loop calls back after main's stack has unwound: the world lives on the
    // heap, as long as the page.
    engine::World& world = *new engine::World(options);
#else
    engine::World world(options);
#endif
    engine::Analytics::Configure(
        {line->analytics ? engine::Analytics::DefaultFile() : std::filesystem::path(),
         app::kVersion});
    try {
        RegisterScenes(world, assetsRoot);
    } catch (const std::exception& failure) {
        std::cerr << "facesculpt: " << failure.what()
                  << "\nfacesculpt: the game's data was read from " << assetsRoot.string()
                  << "; another folder can be given with --assets DIR\n";
        return 1;
    }
    const std::optional<int> scene = world.FindScene(line->scene);
    if (!scene) {
        std::cerr << "facesculpt: there is no scene '" << line->scene
                  << "'; the scenes are: " << SceneList(world) << "\n";
        return 2;
    }
    LevelManager::SetFailureHandler([headless = line->headless](const std::string& failure) {
        OnLevelFailure(headless, failure);
    });
    world.LoadScene(*scene);
    if (*scene == ShowcaseScene::BuildIndex && line->autoplay) {
        return RunShowcaseTour(world, *line);
    }
    const int exitCode = line->autoplay ? RunAutoplay(world, *line) : RunHost(world, *line);
    return levelFailure.empty() ? exitCode : 1;
}
