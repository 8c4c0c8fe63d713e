// facesculpt: the game's executable, on the hosts every game shares (app/host/RunGame.h); it
// adds the built-in player, the scene to open and the designer's commands.

#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <string>

#include <SDL.h>

#include "app/facesculpt/FacesculptFlags.h"
#include "app/facesculpt/Version.h"
#include "app/facesculpt/autoplay/Autoplay.h"
#include "app/facesculpt/showcase_tour/ShowcaseTour.h"
#include "app/host/RunGame.h"
#include "app/host/StderrLog.h"
#include "content/showcase/ShowcaseScene.h"
#ifndef __EMSCRIPTEN__
#include "app/facesculpt/contact_sheet/ContactSheet.h"
#include "app/facesculpt/editor/window/RunEditor.h"
#include "content/validate/AssetValidation.h"
#endif
#include "content/level/LevelScene.h"
#include "content/materials/PatternsListing.h"
#include "content/ui/LevelUi.h"
#include "engine/core/Engine.h"
#include "src/game/LevelManager.h"

namespace {

app::FacesculptOptions options;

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

// The scenes of this executable, each under its name for --scene.
void RegisterScenes(engine::World& world, const std::filesystem::path& assetsRoot) {
    RegisterLevelScene(world, assetsRoot);
    static_assert(ShowcaseScene::BuildIndex == ShowcaseSceneIndex,
                  "the start screen's debug button opens the showcase by this index");
    ShowcaseScene::Register(world, assetsRoot);
}

// The designer's commands, which exit before the game plays.
std::optional<int> RunCommand(const app::CommandLine& line,
                              const std::filesystem::path& assetsRoot) {
    if (!options.patternsFile.empty()) {
        return ListPatterns(options.patternsFile, assetsRoot, std::cout, std::cerr);
    }
#ifndef __EMSCRIPTEN__  // the designer's tools are the desktop's
    if (options.validate) {
        return RunValidate(assetsRoot, std::cout);
    }
    if (!options.contactSheetPath.empty()) {
        app::LogToStderr();
        return app::RunContactSheet(options.contactSheetPath, assetsRoot, line.seed, std::cerr);
    }
    if (options.edit) {
        return app::RunEditor(line, assetsRoot, std::cerr);
    }
#else
    (void)line;
#endif
    return std::nullopt;
}

// The names of the registered scenes, for an error about one that is not.
std::string SceneList(const engine::World& world) {
    std::string list;
    for (const std::string& name : world.SceneNames()) {
        list += (list.empty() ? "" : ", ") + name;
    }
    return list;
}

// The built-in player plays the level scene; its level lines are all that goes to stdout.
int RunAutoplay(engine::World& world, app::CommandLine line) {
    line.fixedStep = true;
    // The frame function owns the player: in a browser the frame loop outlives this stack frame.
    auto player = std::make_shared<app::Autoplay>(world, std::cout, options.levels, line.seed);
    app::BeforeFrame act = [player] { return levelFailure.empty() && player->Act(); };
    return app::RunHost(world, line, act);
}

// The showcase's scripted tour; a checkpoint that failed fails the run. Its checkpoints wait on
// their state in simulated time, so a window's slow frames cannot fail them; in the browser it
// steps 1/60 s per frame, as the built-in player does.
int RunShowcaseTour(engine::World& world, app::CommandLine line) {
    line.fixedStep = true;
    // Owned by the frame function, as the player is.
    auto tour = std::make_shared<app::ShowcaseTour>(world, std::cout);
    app::BeforeFrame act = [tour] { return tour->Act(); };
    app::RunResult result = [tour](int exitCode) {
        return exitCode == 0 && !tour->AllOk() ? 1 : exitCode;
    };
    return app::RunHost(world, line, act, result);
}

int Play(engine::World& world, const app::CommandLine& line) {
    const std::optional<int> scene = world.FindScene(options.scene);
    if (!scene) {
        std::cerr << "facesculpt: there is no scene '" << options.scene
                  << "'; the scenes are: " << SceneList(world) << "\n";
        return 2;
    }
    LevelManager::SetFailureHandler([headless = line.headless](const std::string& failure) {
        OnLevelFailure(headless, failure);
    });
    world.LoadScene(*scene);
    if (*scene == ShowcaseScene::BuildIndex && options.autoplay) {
        return RunShowcaseTour(world, line);
    }
    const int exitCode = options.autoplay ? RunAutoplay(world, line) : app::RunHost(world, line);
    return levelFailure.empty() ? exitCode : 1;
}

}  // namespace

// Sanitizer builds only: SDL's D-Bus connection (opened with a window) is libdbus's own, which
// it keeps to the end of the process.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}

int main(int argc, char** argv) {
    app::Game game;
    game.name = "facesculpt";
    game.flags = app::FacesculptFlags(options);
    game.prefsMarker = std::string(app::kPrefsMarker);
    game.version = app::kVersion;
    game.resourcesRoot = LevelScene::ResourcesRoot;
    game.command = RunCommand;
    game.registerScenes = RegisterScenes;
    game.play = Play;
    return app::RunGame(game, argc, argv);
}
