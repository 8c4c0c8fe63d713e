#include "content/level/LevelPatterns.h"
#include "content/validate/AssetCheckers.h"
#include "content/validate/AssetValidation.h"

void CheckMaterials(AssetValidation& run) {
    // The three files are read together, as the level scene reads them; each fault names its
    // own file.
    AssetFaults faults;
    LevelPatterns::Load(run.Root(), &faults);
    run.Add(run.Root() / "materials", faults);
}
