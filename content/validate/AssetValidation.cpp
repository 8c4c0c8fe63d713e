/*
 * Runs the checkers one after another over a single AssetValidation, which gathers their faults
 * and caches the two installers that several checkers may ask for, then prints the result and
 * turns it into an exit code.
 */
#include "content/validate/AssetValidation.h"

#include "content/validate/AssetCheckers.h"
#include "src/config/ConfigLoader.h"

void AssetValidation::Add(const std::filesystem::path& file, const AssetFaults& faults) {
    for (const AssetError& fault : faults) {
        // The text is split by FaultFromError: for file "a/b.json", "a/b.json: width: too big"
        // gives the field "width" and the message "too big".
        faults_.AddError(file.string(), fault.what());
    }
}

namespace {

// Loads once into `cache`; a fault leaves it empty, for CheckInstallers to report once.
template <class Installer, class Load>
const std::optional<Installer>& LoadOnce(std::optional<std::optional<Installer>>& cache,
                                         const std::filesystem::path& file, Load load) {
    // The outer optional records that a load was tried, the inner one whether it worked. The outer
    // is set before the load, so a broken file is not read again on the next call.
    if (!cache) {
        cache.emplace();
        try {
            // Without a fault list the loader throws, which ends in the empty result below.
            cache->emplace(load(file, nullptr));
        } catch (const std::exception&) {
            // Left empty: reported by CheckInstallers.
        }
    }
    return *cache;
}

}  // namespace

const std::optional<ArtInstaller>& AssetValidation::Art() {
    return LoadOnce(art_, root_ / "installers" / "ArtInstaller.json", LoadArtInstaller);
}

const std::optional<DataInstaller>& AssetValidation::Data() {
    return LoadOnce(data_, root_ / "installers" / "DataInstaller.json", LoadDataInstaller);
}

const std::vector<AssetChecker>& AssetCheckers() {
    // The order here is the order of the report, and a fault met twice keeps its first place.
    static const std::vector<AssetChecker> checkers = {
        {"installers", CheckInstallers},
        {"level list, levels and their characters", CheckLevels},
        {"language files", CheckLanguages},
        {"sprites", CheckSprites},
        {"material library, registry and scene patterns", CheckMaterials},
        {"state graphs", CheckStateGraphs},
        {"sounds", CheckSounds},
    };
    return checkers;
}

std::vector<AssetFault> ValidateAssets(const std::filesystem::path& assetsRoot) {
    AssetValidation run(assetsRoot);
    for (const AssetChecker& checker : AssetCheckers()) {
        checker.check(run);
    }
    return run.Faults().Faults();
}

int RunValidate(const std::filesystem::path& assetsRoot, std::ostream& out) {
    const std::vector<AssetFault> faults = ValidateAssets(assetsRoot);
    for (const AssetFault& fault : faults) {
        out << fault.Line() << "\n";
    }
    if (faults.empty()) {
        out << "validate: " << assetsRoot.string() << ": no faults\n";
        return 0;
    }
    out << "validate: " << assetsRoot.string() << ": " << faults.size() << " fault(s)\n";
    return 1;
}
