/*
 * Turns an Example record into a game for the shared hosts: Run fills in an app::Game, whose two
 * callbacks lead back to ResourcesRoot and Register with the same record.
 */
#include "examples/common/Example.h"

#include "app/host/RunGame.h"
#include "engine/core/World.h"

namespace examples {

std::filesystem::path ResourcesRoot(const Example& example) {
    return example.resources ? std::filesystem::path(example.resources)
                             : std::filesystem::path(example.folder) / "Resources";
}

void Register(engine::World& world, const Example& example) {
    world.RegisterScene(0, example.name, example.build);
}

int Run(const Example& example, int argc, char** argv) {
    app::Game game;
    game.name = std::string("example_") + example.name;
    game.assetsRoot = example.folder;
    game.version = "1";
    // Both callbacks hold the record by reference and ignore the path they are given, so the
    // record must outlive RunGame.
    game.resourcesRoot = [&example](const std::filesystem::path&) {
        return ResourcesRoot(example);
    };
    game.registerScenes = [&example](engine::World& world, const std::filesystem::path&) {
        Register(world, example);
    };
    return app::RunGame(game, argc, argv);
}

}  // namespace examples
