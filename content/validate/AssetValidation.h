#pragma once
// "facesculpt validate": every designer file under an assets folder read without a window and
// checked as play would check it (the loaders, the level set-up, the language manager), with
// every fault listed instead of the first. Each kind of file has its checker; a new kind of
// designer data is one more entry in AssetCheckers().

#include <exception>
#include <filesystem>
#include <optional>
#include <ostream>
#include <vector>

#include "content/validate/AssetFault.h"
#include "src/data/ArtInstaller.h"
#include "src/data/DataInstaller.h"
#include "src/data/JsonAsset.h"

// What the checkers of one run share: the assets folder and the faults found so far.
class AssetValidation {
public:
    explicit AssetValidation(std::filesystem::path assetsRoot) : root_(std::move(assetsRoot)) {}

    const std::filesystem::path& Root() const { return root_; }
    AssetFaultList& Faults() { return faults_; }
    void Add(const std::filesystem::path& file, std::string field, std::string message) {
        faults_.Add({file.string(), std::move(field), std::move(message)});
    }
    // Faults a loader kept (see AssetFaults), as faults of `file` unless they name another.
    void Add(const std::filesystem::path& file, const AssetFaults& faults);

    // Runs `read`; an exception it throws becomes a fault of `file`. True when none was thrown.
    template <class Read>
    bool Check(const std::filesystem::path& file, Read&& read) {
        try {
            read();
            return true;
        } catch (const std::exception& error) {
            faults_.AddError(file.string(), error.what());
            return false;
        }
    }

    // The installers other checkers need, or nothing when they do not load (the installers'
    // checker reports why).
    const std::optional<ArtInstaller>& Art();
    const std::optional<DataInstaller>& Data();

private:
    std::filesystem::path root_;
    AssetFaultList faults_;
    std::optional<std::optional<ArtInstaller>> art_;
    std::optional<std::optional<DataInstaller>> data_;
};

struct AssetChecker {
    const char* name;  // the files it checks, in words
    void (*check)(AssetValidation&);
};

// Every checker, in the order their faults are listed.
const std::vector<AssetChecker>& AssetCheckers();

// All faults of the designer files under `assetsRoot`; empty when they are sound.
std::vector<AssetFault> ValidateAssets(const std::filesystem::path& assetsRoot);

// The command: one "path:field: message" line per fault on `out`, then a summary line; 0 when
// clean, 1 when anything is wrong.
int RunValidate(const std::filesystem::path& assetsRoot, std::ostream& out);
