#pragma once
// The checkers of AssetCheckers(), one per kind of designer file.

class AssetValidation;

// installers/DataInstaller.json, ArtInstaller.json, OverridesInstaller.json.
void CheckInstallers(AssetValidation& run);
// levels/levels.json, every level it names, and every character a level names, with the
// level's face parts against the character's blend shapes.
void CheckLevels(AssetValidation& run);
// Resources/Lang: each file as the language manager reads it, every language's keys against
// English, and <sprite=N> tags against the labels' sprite sheet.
void CheckLanguages(AssetValidation& run);
// The sprite files the UI and the art installer's emoji name under Resources.
void CheckSprites(AssetValidation& run);
// materials/: the material library, the pattern registry and the scene's pattern choices.
void CheckMaterials(AssetValidation& run);
