#pragma once
// The editor's model, without a window: the designer files of one assets folder as edited,
// each edit checked by the game's own checks (a faulty one is refused naming its field),
// undo and redo, and a save that writes only sound data, each changed file atomically.

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "app/facesculpt/editor/model/DesignerFiles.h"
#include "app/facesculpt/editor/model/StagedAssets.h"
#include "content/validate/AssetFault.h"

class AssetValidation;

namespace app {

// An edit the checks refused; `fault` names the file (relative) and the field.
class EditRefused : public std::runtime_error {
public:
    explicit EditRefused(AssetFault fault)
        : std::runtime_error(fault.Line()), fault_(std::move(fault)) {}
    const AssetFault& Fault() const { return fault_; }

private:
    AssetFault fault_;
};

class EditorModel {
public:
    using Checker = void (*)(AssetValidation&);
    // What some files held (nullopt: the file was not there): one undo or redo step.
    using FileStates = std::map<std::string, std::optional<DesignerJson>>;

    // Throws AssetError naming a designer file that cannot be read or is not JSON.
    explicit EditorModel(std::filesystem::path assetsRoot);

    const std::filesystem::path& Root() const { return root_; }
    // The assets as edited, for a preview or a play-test of what a save would write.
    const std::filesystem::path& StagedRoot() const { return staged_.Root(); }

    const DesignerFiles& Files() const { return files_; }
    // Throws std::out_of_range naming `path` when there is no such file.
    const DesignerJson& File(const std::string& path) const;
    // The text a save would write for `path`.
    std::string Text(const std::string& path) const { return FormatDesignerJson(File(path)); }
    // Files whose text differs from the one on disk.
    std::vector<std::string> Unsaved() const;

    // Applies `change` to the files. When the checks of the kinds of file it touched find a
    // fault that was not there before, nothing changes and EditRefused names it. Consecutive
    // edits with the same non-empty `mergeKey` (one slider's drag) are one undo step.
    void Edit(const std::function<void(DesignerFiles&)>& change, std::string_view mergeKey = {});
    // A change that is not an edit step of its own breaks a merge (a new drag starts).
    void EndMerge() { mergeKey_.clear(); }

    bool CanUndo() const { return !undo_.empty(); }
    bool CanRedo() const { return !redo_.empty(); }
    void Undo();
    void Redo();

    // Runs every check of `facesculpt validate` on the edited files. With faults nothing is
    // written and they are returned (relative paths); else every unsaved file is replaced
    // atomically (a temporary file beside it, renamed over it). Throws std::runtime_error
    // naming a file that cannot be written; the files written before it stay written.
    std::vector<AssetFault> Save();

    // The faults of the files as they are now, by every check, read afresh (relative paths).
    std::vector<AssetFault> Validate() const;

    // `path` relative to the assets folder, when a fault names one under it (or the staging).
    std::string Relative(const std::string& path) const;

private:
    // Brings the staging folder to `files_`.
    void Stage();
    using CheckerFaults = std::map<Checker, std::vector<AssetFault>>;

    // The faults the checks of the kinds of file in `touched` find in the files as they are;
    // each check runs once for a state of the files (a drag checks every step).
    std::vector<AssetFault> Check(const std::vector<std::string>& touched);
    std::vector<AssetFault> Run(const std::vector<Checker>& checkers) const;
    // Undo or redo: the files go onto `to`, the last of `from` becomes them.
    void Step(std::vector<FileStates>& from, std::vector<FileStates>& to);

    std::filesystem::path root_;
    DesignerFiles files_;
    DesignerFiles onDisk_;  // as last read or saved
    DesignerFiles stagedFiles_;
    StagedAssets staged_;
    std::vector<FileStates> undo_;  // the files an edit changed, as they were before it
    std::vector<FileStates> redo_;
    std::string mergeKey_;
    CheckerFaults checked_;  // of `files_`
};

}  // namespace app
