#include "content/level/LevelPatterns.h"
#include "content/validate/AssetCheckers.h"
#include "content/validate/AssetValidation.h"

void CheckMaterials(AssetValidation& run) {
    // The three files are read together, as the level scene reads them.
    run.Check(run.Root() / "materials", [&] { LevelPatterns::Load(run.Root()); });
}
