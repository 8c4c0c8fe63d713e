#pragma once
// Loads the designer data of the game from JSON files under assets/. Each loader throws
// AssetError naming the file, the field and the value when the data is wrong; it never writes.

#include <filesystem>
#include <vector>

#include "src/game/ArtInstaller.h"
#include "src/game/DataInstaller.h"
#include "src/game/JsonAsset.h"
#include "src/game/LevelSO.h"
#include "src/game/OverridesInstaller.h"

// {"name", "character": template name, "standartBlendShapes", "blendShapes": [{name, width,
// height}, ...]}. A level needs at least the eight face parts; the targets' values are checked
// when the level is set up, since a standard level may hold any.
LevelSO LoadLevel(const std::filesystem::path& file);

// {"levels": ["Level1.json", ...]}: file names relative to the list's folder, in play order.
// An empty list is an error: the game needs a level to play.
std::vector<LevelSO> LoadLevelList(const std::filesystem::path& file);

// Each field is optional and keeps its default when absent.
DataInstaller LoadDataInstaller(const std::filesystem::path& file);
ArtInstaller LoadArtInstaller(const std::filesystem::path& file);
OverridesInstaller LoadOverridesInstaller(const std::filesystem::path& file);
