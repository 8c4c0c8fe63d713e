/*
 * Holds the editor's state between scene loads: the model, the level shown, the faults and the
 * status line. Changes go through Apply, which records the outcome and then reloads the scene, so
 * the view follows the model. Saving records its outcome too but leaves the scene as it is.
 */
#include "app/facesculpt/editor/window/EditorSession.h"

#include <algorithm>

#include "app/facesculpt/editor/model/LevelEdits.h"
#include "content/level/LevelScene.h"
#include "engine/core/Engine.h"
#include "src/framework/PrefsKeys.h"

namespace app {
namespace {

// The separator keeps path and field apart, so "a" with "bc" and "ab" with "c" do not share a key.
std::string FieldKey(const std::string& path, const std::string& field) {
    return path + "|" + field;
}

}  // namespace

EditorSession::EditorSession(engine::World& world, std::filesystem::path assetsRoot)
    : world_(world), model_(std::move(assetsRoot)), characters_(CharacterNames(model_.Root())) {
    // What is wrong in the files as they are shows from the start, so it can be mended here.
    ShowFaults(model_.Validate());
}

void EditorSession::SelectLevel(int level) {
    const int count = static_cast<int>(LevelPaths(model_).size());
    // With 5 levels, a request for 9 shows level 4. The inner max keeps the upper bound at 0 for
    // an empty list, since clamp needs its bounds in order.
    level_ = std::clamp(level, 0, std::max(count - 1, 0));
    Reload();
}

void EditorSession::Apply(const std::function<void(EditorModel&)>& edit) {
    try {
        edit(model_);
        ShowFaults({});
        status_.clear();
    } catch (const EditRefused& refused) {
        // A refusal replaces the faults shown before with its own single one. Other exceptions are
        // not caught here and reach the caller.
        ShowFaults({refused.Fault()});
        status_ = "refused: " + refused.Fault().Line();
    }
    // Runs after success and refusal alike. The edit may have shortened the list, so the level is
    // clamped again: removing the last of 5 while it is shown moves the view from 4 to 3.
    SelectLevel(level_);
}

void EditorSession::Undo() {
    Apply([](EditorModel& model) { model.Undo(); });
}

void EditorSession::Redo() {
    Apply([](EditorModel& model) { model.Redo(); });
}

void EditorSession::Save() {
    // Counted before the save, so the message tells how many files were waiting for it.
    const size_t unsaved = model_.Unsaved().size();
    try {
        const std::vector<AssetFault> faults = model_.Save();
        ShowFaults(faults);
        status_ = faults.empty() ? "saved " + std::to_string(unsaved) + " file(s)"
                                 : "not saved: " + std::to_string(faults.size()) + " fault(s)";
    } catch (const std::runtime_error& failure) {
        status_ = failure.what();
    }
}

void EditorSession::ShowFaults(const std::vector<AssetFault>& faults) {
    faults_.clear();
    shown_ = faults;
    // The same faults are kept twice: as the list given, and by path and field for FaultOf to look
    // up.
    for (const AssetFault& fault : faults) {
        faults_.emplace(FieldKey(fault.path, fault.field), fault.message);
    }
}

const std::string& EditorSession::FaultOf(const std::string& path, const std::string& field) const {
    // A reference is returned, so the empty text that means no fault is static and outlives the
    // call.
    static const std::string none;
    const auto fault = faults_.find(FieldKey(path, field));
    return fault == faults_.end() ? none : fault->second;
}

void EditorSession::StartPlayTest() {
    playTesting_ = true;
    Reload();
}

void EditorSession::EndPlayTest() {
    playTesting_ = false;
    Reload();
}

void EditorSession::Reload() {
    // LoadScene is told only which scene to load, so the level has to be in the preferences before
    // the call.
    world_.GetPrefs().SetInt(PrefsKeys::CurrentLevel, level_);
    world_.LoadScene(LevelScene::BuildIndex);
}

}  // namespace app
