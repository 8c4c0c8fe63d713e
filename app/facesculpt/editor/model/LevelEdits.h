#pragma once
// Edits of the level list (levels/levels.json) and of one level's file. Levels are counted from
// 0 in play order. Each is one EditorModel::Edit: refused (EditRefused naming the field) when
// the game's checks find a fault it made, e.g. a weight outside 0..100, a target other than 0
// or 100 in a level that is not standard, a character that does not exist, an empty list.

#include <filesystem>
#include <string>
#include <vector>

#include "app/facesculpt/editor/model/EditorModel.h"

namespace app {

inline constexpr const char* kLevelListPath = "levels/levels.json";

// The face parts of a level file, in face-part order.
inline constexpr int kFaceParts = 8;
const char* FacePartName(int part);

enum class WeightAxis { Width, Height };

// The level files in play order, relative to the assets folder ("levels/Level1.json").
std::vector<std::string> LevelPaths(const EditorModel& model);
// Level `level`'s file; EditRefused naming the list's entry when there is no such level.
std::string LevelPath(const EditorModel& model, int level);

// The characters a level may name: the built-in "Character" and every other .gltf file of
// <assets>/characters, sorted.
std::vector<std::string> CharacterNames(const std::filesystem::path& assetsRoot);

// Weights are kept to one decimal; whole numbers are written as integers.
void SetTargetWeight(EditorModel& model, int level, int part, WeightAxis axis, float weight);
void SetStandard(EditorModel& model, int level, bool standard);
void SetCharacter(EditorModel& model, int level, const std::string& character);

// Moves level `from` to place `to` in the list.
void MoveLevel(EditorModel& model, int from, int to);
// A new standard level of the built-in character, every target 0, at the end; returns its index.
int AddLevel(EditorModel& model);
// A copy of `level` in a new file, right after it; returns its index.
int DuplicateLevel(EditorModel& model, int level);
// Takes `level` out of the list; its file stays on disk, played by no one.
void RemoveLevel(EditorModel& model, int level);

}  // namespace app
