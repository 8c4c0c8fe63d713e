#pragma once
// What the editor's window works on: the model, the level shown, the faults shown beside
// their fields, and whether the level is being play-tested. Every edit goes through Apply, so a
// refused one shows beside its field and an accepted one rebuilds the level scene from the
// edited files.

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/facesculpt/editor/model/EditorModel.h"

namespace engine {
class World;
}

namespace app {

class EditorSession {
public:
    EditorSession(engine::World& world, std::filesystem::path assetsRoot);

    EditorModel& Model() { return model_; }
    const EditorModel& Model() const { return model_; }
    const std::vector<std::string>& Characters() const { return characters_; }

    int Level() const { return level_; }
    // Shows level `level` (clamped to the list) in the level scene.
    void SelectLevel(int level);

    // Runs `edit` on the model; a refusal is kept as the fault of its field. Then the scene
    // shows the files as they are.
    void Apply(const std::function<void(EditorModel&)>& edit);
    void Undo();
    void Redo();
    // Saves when every check passes; else every fault is shown beside its field.
    void Save();

    // The fault shown beside `field` of `path`, or empty.
    const std::string& FaultOf(const std::string& path, const std::string& field) const;
    // Every fault shown, also those of fields the window has no widget for.
    const std::vector<AssetFault>& Faults() const { return shown_; }
    // What the last action did ("saved 2 files"), for the status line.
    const std::string& Status() const { return status_; }

    // The level scene from its start screen, played with the edited files; EndPlayTest comes
    // back to the editor on the same level.
    bool PlayTesting() const { return playTesting_; }
    void StartPlayTest();
    void EndPlayTest();

private:
    void ShowFaults(const std::vector<AssetFault>& faults);
    void Reload();

    engine::World& world_;
    EditorModel model_;
    std::vector<std::string> characters_;
    int level_ = 0;
    bool playTesting_ = false;
    std::map<std::string, std::string> faults_;  // by "path|field"
    std::vector<AssetFault> shown_;
    std::string status_;
};

}  // namespace app
