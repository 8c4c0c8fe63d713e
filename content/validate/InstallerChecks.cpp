/*
 * Loads the three installer files with a fault list, so that one run reports all the faults a
 * loader keeps.
 */
#include "content/validate/AssetCheckers.h"
#include "content/validate/AssetValidation.h"
#include "src/config/ConfigLoader.h"

void CheckInstallers(AssetValidation& run) {
    const std::filesystem::path folder = run.Root() / "installers";
    AssetFaults faults;
    LoadDataInstaller(folder / "DataInstaller.json", &faults);
    run.Add(folder / "DataInstaller.json", faults);
    // The list is shared, so leftovers would be added again under the next file.
    faults.clear();
    LoadArtInstaller(folder / "ArtInstaller.json", &faults);
    run.Add(folder / "ArtInstaller.json", faults);
    faults.clear();
    LoadOverridesInstaller(folder / "OverridesInstaller.json", &faults);
    run.Add(folder / "OverridesInstaller.json", faults);
}
