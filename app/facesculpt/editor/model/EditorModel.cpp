/*
 * Keeps the designer files as edited, as last saved and as last staged, and compares these copies
 * to find what to write. Checks read the staging folder, not memory, so a change to files_ must be
 * followed by Stage, and the cached faults must be dropped or swapped with it. Edit tries a change
 * on a copy, compares the faults before and after, then records an undo step or puts the old files
 * back. Undo and redo move file states between two stacks without checking them, while Save runs
 * every check before it writes.
 */
#include "app/facesculpt/editor/model/EditorModel.h"

#include <algorithm>
#include <set>

#include "content/validate/AssetCheckers.h"
#include "content/validate/AssetValidation.h"
#include "engine/prefs/FileSystem.h"

namespace app {
namespace {

// The checks that read the files of `folder` (and what follows from them).
std::vector<EditorModel::Checker> CheckersOf(const std::string& folder) {
    if (folder == "levels") {
        return {CheckLevels};
    }
    if (folder == "installers") {
        return {CheckInstallers, CheckSprites};
    }
    // Every folder but the two above ends up here, so a new designer folder with other checks
    // needs its own branch.
    return {CheckMaterials};
}

std::string FolderOf(const std::string& path) {
    return path.substr(0, path.find('/'));
}

// The files whose contents differ between `a` and `b`, either missing in one of them.
std::vector<std::string> Differing(const DesignerFiles& a, const DesignerFiles& b) {
    std::vector<std::string> paths;
    for (const auto& [path, json] : a) {
        const auto other = b.find(path);
        if (other == b.end() || other->second != json) {
            paths.push_back(path);
        }
    }
    // This pass adds only paths that `a` lacks, so no path is listed twice.
    for (const auto& [path, json] : b) {
        if (!a.contains(path)) {
            paths.push_back(path);
        }
    }
    return paths;
}

EditorModel::FileStates StatesOf(const DesignerFiles& files,
                                 const std::vector<std::string>& paths) {
    EditorModel::FileStates states;
    for (const std::string& path : paths) {
        const auto file = files.find(path);
        states[path] = file == files.end() ? std::nullopt : std::optional(file->second);
    }
    return states;
}

}  // namespace

// Members are initialised in the order the class declares them, so files_ must stay declared
// before the two copies made from it.
EditorModel::EditorModel(std::filesystem::path assetsRoot)
    : root_(std::move(assetsRoot)),
      files_(ReadDesignerFiles(root_)),
      onDisk_(files_),
      stagedFiles_(files_),
      staged_(root_) {}

const DesignerJson& EditorModel::File(const std::string& path) const {
    const auto file = files_.find(path);
    if (file == files_.end()) {
        throw std::out_of_range("the editor has no designer file " + path);
    }
    return file->second;
}

std::vector<std::string> EditorModel::Unsaved() const {
    return Differing(files_, onDisk_);
}

void EditorModel::Stage() {
    for (const std::string& path : Differing(files_, stagedFiles_)) {
        const auto file = files_.find(path);
        staged_.Write(path,
                      file == files_.end() ? std::string() : FormatDesignerJson(file->second));
    }
    // The next call compares against this copy, so it must match what was just written to the
    // staging folder.
    stagedFiles_ = files_;
}

std::string EditorModel::Relative(const std::string& path) const {
    for (const std::filesystem::path& folder : {staged_.Root(), std::filesystem::absolute(root_)}) {
        // The closing slash keeps a folder such as "assets" from matching "assets2/levels".
        const std::string prefix = folder.string() + "/";
        if (path.starts_with(prefix)) {
            return path.substr(prefix.size());
        }
    }
    return path;
}

std::vector<AssetFault> EditorModel::Run(const std::vector<Checker>& checkers) const {
    AssetValidation run(staged_.Root());
    for (Checker checker : checkers) {
        checker(run);
    }
    std::vector<AssetFault> faults;
    for (const AssetFault& fault : run.Faults().Faults()) {
        faults.push_back({Relative(fault.path), fault.field, staged_.Unstaged(fault.message)});
    }
    return faults;
}

// Gathers the checks for the touched folders and runs those without a cached result. Touching one
// level and one installer needs three checks: levels, installers and sprites. Faults come in the
// order of AssetCheckers, however the paths were ordered.
std::vector<AssetFault> EditorModel::Check(const std::vector<std::string>& touched) {
    std::set<Checker> needed;
    for (const std::string& path : touched) {
        for (Checker checker : CheckersOf(FolderOf(path))) {
            needed.insert(checker);
        }
    }
    std::vector<AssetFault> faults;
    for (const AssetChecker& checker : AssetCheckers()) {
        if (needed.contains(checker.check)) {
            auto [found, added] = checked_.try_emplace(checker.check);
            if (added) {
                found->second = Run({checker.check});
            }
            faults.insert(faults.end(), found->second.begin(), found->second.end());
        }
    }
    return faults;
}

void EditorModel::Edit(const std::function<void(DesignerFiles&)>& change,
                       std::string_view mergeKey) {
    // `change` works on a copy, so an exception halfway through leaves files_ as it was.
    DesignerFiles edited = files_;
    try {
        change(edited);
    } catch (const nlohmann::json::exception& error) {
        // A file whose shape is not what the edit expects: the checks name what is wrong there.
        throw EditRefused({"", "(file)", std::string("the edit does not fit: ") + error.what()});
    } catch (const std::out_of_range& error) {
        // The JSON library's own out_of_range is caught above; this one comes from standard
        // containers, such as at() on the files map with an unknown path.
        throw EditRefused({"", "(file)", std::string("the edit does not fit: ") + error.what()});
    }
    const std::vector<std::string> touched = Differing(edited, files_);
    if (touched.empty()) {
        return;
    }
    // This has to run before files_ is replaced, while the staging folder still holds the old
    // contents.
    const std::vector<AssetFault> before = Check(touched);
    DesignerFiles previous = std::exchange(files_, std::move(edited));
    // The old results are set aside, not discarded, so a refused edit can restore them without
    // running the checks again.
    CheckerFaults checkedBefore = std::exchange(checked_, {});
    Stage();
    const std::vector<AssetFault> after = Check(touched);
    for (const AssetFault& fault : after) {
        // Only a new fault refuses the edit, so files that are already faulty can be repaired step
        // by step: faults A and B becoming A passes, A becoming A and B is refused for B.
        if (std::find(before.begin(), before.end(), fault) == before.end()) {
            files_ = std::move(previous);
            checked_ = std::move(checkedBefore);
            // The refused contents are already in the staging folder, so the restored files must
            // be staged over them.
            Stage();
            throw EditRefused(fault);
        }
    }
    FileStates states = StatesOf(previous, touched);
    // A drag taking a value from 1 to 2 to 3 under one key leaves a single step holding 1, so one
    // undo returns to 1.
    if (!mergeKey.empty() && mergeKey == mergeKey_ && CanUndo()) {
        undo_.back().merge(states);  // a file the step holds keeps its state from before it
    } else {
        undo_.push_back(std::move(states));
    }
    // The redo states belong to the edits just replaced by this one and no longer follow from the
    // current files.
    redo_.clear();
    mergeKey_ = mergeKey;
}

void EditorModel::Step(std::vector<FileStates>& from, std::vector<FileStates>& to) {
    if (from.empty()) {
        return;
    }
    const FileStates states = std::move(from.back());
    from.pop_back();
    std::vector<std::string> paths;
    for (const auto& [path, state] : states) {
        paths.push_back(path);
    }
    // The current state of the same files is saved before the loop below overwrites them, so the
    // opposite move can bring it back.
    to.push_back(StatesOf(files_, paths));
    for (const auto& [path, state] : states) {
        if (state) {
            files_[path] = *state;
        } else {
            // A step without contents means the file did not exist then, so going back to it
            // removes the file.
            files_.erase(path);
        }
    }
    checked_.clear();
    // Without this, a later edit with the same key would merge into an older step instead of
    // starting its own.
    mergeKey_.clear();
    Stage();
}

void EditorModel::Undo() {
    Step(undo_, redo_);
}

void EditorModel::Redo() {
    Step(redo_, undo_);
}

std::vector<AssetFault> EditorModel::Validate() const {
    std::vector<Checker> every;
    for (const AssetChecker& checker : AssetCheckers()) {
        every.push_back(checker.check);
    }
    // Run goes past the cache in checked_, so a save is judged on the staged files as they are
    // now.
    return Run(every);
}

std::vector<AssetFault> EditorModel::Save() {
    std::vector<AssetFault> faults = Validate();
    if (!faults.empty()) {
        return faults;
    }
    engine::FileSystem& disk = engine::FileSystem::Real();
    for (const std::string& path : Unsaved()) {
        const auto file = files_.find(path);
        if (file == files_.end()) {
            continue;  // a file added and undone again was never written
        }
        // A linked file is replaced where the link points, so the link stays.
        const std::string target = disk.LinkTarget((root_ / path).string());
        const engine::FsResult written = disk.WriteFile(
            target, engine::FileSystem::TemporaryPathFor(target), FormatDesignerJson(file->second));
        if (!written.ok) {
            throw std::runtime_error("the editor cannot save " + target + ": " + written.error);
        }
        // Updated after each write, so if a later file fails, the next save skips those already
        // written.
        onDisk_[path] = file->second;
    }
    return {};
}

}  // namespace app
