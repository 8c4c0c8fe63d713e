#pragma once
// Polls the level scene's LevelSceneReload every frame, from an object that survives scene
// loads, so a language file's change shows while a level plays.

#include <memory>

#include "engine/core/Engine.h"

class LevelSceneReload;

class LevelFilesWatch : public engine::Component {
public:
    static constexpr const char* ObjectName = "LevelFilesWatch";

    // A persistent object polling `reload`, created in the current world.
    static LevelFilesWatch& Create(std::shared_ptr<LevelSceneReload> reload);

protected:
    void Update() override;

private:
    std::shared_ptr<LevelSceneReload> reload_;
};
