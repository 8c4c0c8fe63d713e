// coinrun: the example game's executable, on the hosts every game shares; its data is read from
// the source tree's examples folder unless --assets names another.

#include "app/host/RunGame.h"
#include "examples/coinrun/CoinRunScene.h"

int main(int argc, char** argv) {
    app::Game game;
    game.name = "coinrun";
    game.assetsRoot = COINRUN_ASSETS;
    // The marker its stores were written with until now, so that they read on.
    game.prefsMarker = "facesculpt-prefs";
    game.version = "0.1.0";
    game.resourcesRoot = CoinRunScene::ResourcesRoot;
    game.registerScenes = [](engine::World& world, const std::filesystem::path& assetsRoot) {
        CoinRunScene::Register(world, assetsRoot);
    };
    return app::RunGame(game, argc, argv);
}
