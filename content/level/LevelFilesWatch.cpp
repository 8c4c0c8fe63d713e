#include "content/level/LevelFilesWatch.h"

#include <utility>

#include "content/level/LevelSceneReload.h"

LevelFilesWatch& LevelFilesWatch::Create(std::shared_ptr<LevelSceneReload> reload) {
    engine::GameObject& object = engine::GameObject::Create(ObjectName);
    object.DontDestroyOnLoad();
    auto& watch = object.AddComponent<LevelFilesWatch>();
    watch.reload_ = std::move(reload);
    return watch;
}

void LevelFilesWatch::Update() {
    // Real time: a paused game (time scale 0) still takes a designer's change.
    reload_->Poll(engine::World::Current().GetTime().realtime);
}
