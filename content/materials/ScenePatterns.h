#pragma once
// The level scene's use of the material patterns (assets/materials/ScenePatterns.json):
//   {"gradientPatterns": [gradient, ...],            // the sky per pattern index
//    "levels": [{"supportedPatternsIndexes": [0, 2], "forcePatternIndex": -1}, ...]}
// Level n (counted from 0) takes entry n modulo the number of entries. A level entry must
// force a pattern or list at least one, and every index must be one of the registry's.

#include <filesystem>
#include <vector>

#include "engine/math/Gradient.h"
#include "src/data/JsonAsset.h"

namespace MatEditor {
class MaterialInstallerData;
}

struct LevelPatternChoice {
    std::vector<int> supportedPatternsIndexes;
    int forcePatternIndex = -1;
};

struct ScenePatterns {
    std::vector<engine::Gradient> gradientPatterns;
    std::vector<LevelPatternChoice> levels;  // at least one

    const LevelPatternChoice& ForLevel(int level) const;
};

// Throws AssetError naming the file, the field and the value of bad data. With `faults`, every
// fault is kept there and the choices hold what could be read (a bad entry is left out, so
// there may be no level: such choices are for the report, not for play).
ScenePatterns LoadScenePatterns(const std::filesystem::path& file,
                                const MatEditor::MaterialInstallerData& registry,
                                AssetFaults* faults = nullptr);
// As above; a null `registry` (one whose patterns could not be read) leaves the indexes
// unchecked.
ScenePatterns LoadScenePatterns(const std::filesystem::path& file,
                                const MatEditor::MaterialInstallerData* registry,
                                AssetFaults* faults);
