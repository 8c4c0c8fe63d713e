// stargame: the executable. RunGame reads the command line (--help lists the flags), logs to
// stderr, makes the world, registers the scene and runs the window or the headless host.

#include "StarGame.h"
#include "app/host/RunGame.h"

int main(int argc, char** argv) {
    app::Game game;
    game.name = "stargame";  // the usage, the window's title, the store's folder
    game.assetsRoot = STARGAME_ASSETS;
    game.prefsMarker = "stargame-prefs";
    game.version = "0.1.0";
    game.resourcesRoot = StarGame::ResourcesRoot;
    game.registerScenes = [](engine::World& world, const std::filesystem::path&) {
        StarGame::Register(world);
    };
    return app::RunGame(game, argc, argv);
}
