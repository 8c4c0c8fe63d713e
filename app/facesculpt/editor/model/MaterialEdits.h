#pragma once
// Edits of the material patterns: the registry (materials/MaterialInstaller.json: patterns and
// each property's materials per pattern), the material library (materials/Materials.json) and
// each level's scene pattern (materials/ScenePatterns.json). Each is one EditorModel::Edit,
// refused naming the field when the game's checks find a fault it made.

#include <array>
#include <string>
#include <vector>

#include "app/facesculpt/editor/model/EditorModel.h"

namespace app {

inline constexpr const char* kRegistryPath = "materials/MaterialInstaller.json";
inline constexpr const char* kLibraryPath = "materials/Materials.json";
inline constexpr const char* kScenePatternsPath = "materials/ScenePatterns.json";

// The registry's pattern names by pattern index, and the library's material names.
std::vector<std::string> PatternNames(const EditorModel& model);
std::vector<std::string> MaterialNames(const EditorModel& model);

// The pattern level `level` forces (-1: it picks among its supported ones), by the entry it
// takes (level modulo the entries).
int ScenePattern(const EditorModel& model, int level);
// Level `level` forces `pattern`. The entries are first spread to one per level up to it, so
// no other level's pattern changes with it.
void SetScenePattern(EditorModel& model, int level, int pattern);

// A new pattern at the end of the registry: a copy of pattern 0's materials for every
// property and of its sky. Returns its index.
int AddPattern(EditorModel& model, const std::string& name);
void RenamePattern(EditorModel& model, int pattern, const std::string& name);
// Property `property`'s material in slot `slot` for pattern `pattern` becomes `material`.
void SetPatternMaterial(EditorModel& model, int property, int pattern, int slot,
                        const std::string& material);
// The library's material `material`, its colour `color` (e.g. "_Color"), becomes `rgb`.
void SetMaterialColor(EditorModel& model, int material, int color, std::array<float, 3> rgb);

}  // namespace app
