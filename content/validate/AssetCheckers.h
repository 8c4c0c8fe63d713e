#pragma once
// The checkers of AssetCheckers(), one per kind of designer file.

class AssetValidation;

// installers/DataInstaller.json, ArtInstaller.json, OverridesInstaller.json.
void CheckInstallers(AssetValidation& run);
// levels/levels.json, every level it names, and every character a level names, with the
// level's face parts against the character's blend shapes.
void CheckLevels(AssetValidation& run);
// Resources/Lang: each file as the language manager reads it, and every language's keys
// against English. (A translation holds no <sprite=N> tag: a value ends at its next "=".)
void CheckLanguages(AssetValidation& run);
// The sprite files under Resources that the UI, the art installer's emoji and the name labels'
// flag sheet name, and <sprite=N> tags of the nicknames against the flag sheet.
void CheckSprites(AssetValidation& run);
// materials/: the material library, the pattern registry and the scene's pattern choices.
void CheckMaterials(AssetValidation& run);
// bots/: every state graph (BotStates.json, the bots' graph, must be there).
void CheckStateGraphs(AssetValidation& run);
// sounds/: every sound file of the level, decoded as the level reads it.
void CheckSounds(AssetValidation& run);
