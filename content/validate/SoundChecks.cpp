/*
 * Decodes each sound the level clip list names from the sounds folder, discarding the clips: only
 * loading matters here.
 */
#include "content/level/LevelSoundClips.h"
#include "content/validate/AssetCheckers.h"
#include "content/validate/AssetValidation.h"

void CheckSounds(AssetValidation& run) {
    for (const LevelSoundClips::File& file : LevelSoundClips::Files()) {
        const std::filesystem::path path = run.Root() / "sounds" / file.name;
        run.Check(path, [&] { engine::AudioClip::Load(path); });
    }
}
