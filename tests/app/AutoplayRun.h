#pragma once
// Plays levels of the real level scene in-process with the built-in player, in a fresh world
// over a preference file of the caller's choosing.

#include <cstdint>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "app/facesculpt/Version.h"
#include "app/facesculpt/autoplay/Autoplay.h"
#include "content/level/LevelScene.h"
#include "engine/core/World.h"

namespace autoplay_testing {

constexpr int64_t kFrameCap = 20000;  // far above what a few levels take

struct AutoplayRun {
    std::vector<std::string> lines;  // what the player printed
    bool finished = false;           // it reported done before the frame cap
    int storedLevel = -1;            // "Level" and "CurrentLevel" in the store afterwards
    int storedCurrentLevel = -1;
};

inline AutoplayRun PlayLevels(const std::filesystem::path& prefsFile, int levels, uint64_t seed) {
    std::ostringstream out;
    AutoplayRun run;
    {
        engine::WorldOptions options;
        options.prefsPath = prefsFile.string();
        options.prefsMarker = app::kPrefsMarker;
        options.resourcesRoot = LevelScene::ResourcesRoot(LevelScene::DefaultAssetsRoot());
        options.seed = seed;
        engine::World world(options);
        world.GetInput().SetScreen(720, 1280, 0.f);
        RegisterLevelScene(world, LevelScene::DefaultAssetsRoot());
        world.LoadScene(LevelScene::BuildIndex);
        app::Autoplay player(world, out, levels, seed);
        for (int64_t frame = 0; frame < kFrameCap; ++frame) {
            if (!player.Act()) {
                run.finished = true;
                break;
            }
            world.Step(1.f / 60.f);
        }
    }
    engine::Prefs stored(prefsFile.string(), app::kPrefsMarker);
    stored.Load();
    run.storedLevel = stored.GetInt("Level", -1);
    run.storedCurrentLevel = stored.GetInt("CurrentLevel", -1);
    std::istringstream text(out.str());
    for (std::string line; std::getline(text, line);) {
        run.lines.push_back(line);
    }
    return run;
}

}  // namespace autoplay_testing
