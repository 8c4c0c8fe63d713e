#include "content/validate/AssetCheckers.h"
#include "content/validate/AssetValidation.h"
#include "src/game/ConfigLoader.h"

void CheckInstallers(AssetValidation& run) {
    const std::filesystem::path folder = run.Root() / "installers";
    run.Check(folder / "DataInstaller.json",
              [&] { LoadDataInstaller(folder / "DataInstaller.json"); });
    run.Check(folder / "ArtInstaller.json",
              [&] { LoadArtInstaller(folder / "ArtInstaller.json"); });
    run.Check(folder / "OverridesInstaller.json",
              [&] { LoadOverridesInstaller(folder / "OverridesInstaller.json"); });
}
