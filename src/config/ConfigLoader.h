#pragma once
// Loads the designer data of the game from JSON files under assets/. Each loader throws
// AssetError naming the file, the field and the value when the data is wrong; it never writes.

#include <filesystem>
#include <vector>

#include "src/config/LevelSO.h"
#include "src/data/ArtInstaller.h"
#include "src/data/DataInstaller.h"
#include "src/data/JsonAsset.h"
#include "src/data/OverridesInstaller.h"

// {"name", "character": template name, "standartBlendShapes", "blendShapes": [{name, width,
// height}, ...]}: one entry for each of the eight face parts, in face-part order, each name
// (optional) the part's own; weights from 0 to 100, and only 0 or 100 unless the level is
// standard. Whether the character exists is for the scene that registers the templates.
// With `faults`, every fault is kept there and the level holds what could be read.
LevelSO LoadLevel(const std::filesystem::path& file, AssetFaults* faults = nullptr);

// {"levels": ["Level1.json", ...]}: names of files that exist in the list's folder, in play
// order. An empty list is an error: the game needs a level to play.
std::vector<LevelSO> LoadLevelList(const std::filesystem::path& file);
// The level files the list names, in play order; with `faults`, the entries that pass.
std::vector<std::filesystem::path> LevelListFiles(const std::filesystem::path& file,
                                                  AssetFaults* faults = nullptr);

// Each field is optional and keeps its default when absent. The overrides' counts are -1 (no
// override) or from 0. With `faults`, every fault is kept there and a bad field keeps its
// default.
DataInstaller LoadDataInstaller(const std::filesystem::path& file, AssetFaults* faults = nullptr);
ArtInstaller LoadArtInstaller(const std::filesystem::path& file, AssetFaults* faults = nullptr);
OverridesInstaller LoadOverridesInstaller(const std::filesystem::path& file,
                                          AssetFaults* faults = nullptr);
