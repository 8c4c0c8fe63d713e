// coinrun: the example game's executable. The same command line as facesculpt (--headless,
// --frames, --prefs, --seed, ...); its data is read from the source tree's examples folder.

#include <iostream>
#include <string>
#include <vector>

#include "app/host/CommandLine.h"
#include "app/host/HeadlessHost.h"
#include "app/host/WindowHost.h"
#include "engine/core/Engine.h"
#include "engine/platform/Application.h"
#include "engine/prefs/DefaultPrefsPath.h"
#include "examples/coinrun/CoinRunScene.h"

int main(int argc, char** argv) {
    engine::Application::SetName("coinrun");
    std::string error;
    const auto line = app::ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!line) {
        std::cerr << "coinrun: " << error << "\n" << app::Usage();
        return 2;
    }
    engine::WorldOptions options;
    options.prefsPath = line->prefsPath.empty() ? engine::DefaultPrefsPath() : line->prefsPath;
    // The marker its stores were written with until now, so that they read on.
    options.prefsMarker = "facesculpt-prefs";
    options.seed = line->seed;
    options.resourcesRoot = CoinRunScene::ResourcesRoot(COINRUN_ASSETS).string();
    engine::World world(options);
    try {
        CoinRunScene::Register(world, COINRUN_ASSETS);
    } catch (const std::exception& failure) {
        std::cerr << "coinrun: " << failure.what() << "\n";
        return 1;
    }
    world.LoadScene(CoinRunScene::kBuildIndex);
    return line->headless ? app::RunHeadlessHost(world, *line) : app::RunWindowHost(world, *line);
}
