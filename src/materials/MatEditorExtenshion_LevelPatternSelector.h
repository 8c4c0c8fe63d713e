#pragma once
// Picks the level's pattern before the level's first frame: the forced one when
// forcePatternIndex is 0 or more, otherwise one of supportedPatternsIndexes at random, and
// applies it to every registered setter at once. An index the registry does not hold (or
// nothing to pick from) logs "Invalid pattern index" and keeps the selected pattern.

#include <vector>

#include "engine/core/Engine.h"

class MatEditorExtenshion_LevelPatternSelector : public engine::Component {
public:
    static constexpr const char* InvalidPatternMessage = "Invalid pattern index";

    void SetSupportedPatternsIndexes(std::vector<int> indexes) {
        supportedPatternsIndexes = std::move(indexes);
    }
    void SetForcePatternIndex(int index) { forcePatternIndex = index; }

protected:
    void Start() override;

private:
    std::vector<int> supportedPatternsIndexes;
    int forcePatternIndex = -1;
};
