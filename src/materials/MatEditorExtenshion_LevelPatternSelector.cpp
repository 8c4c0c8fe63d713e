/*
 * Chooses one pattern index at start and has the selector apply it within the same call.
 */
#include "src/materials/MatEditorExtenshion_LevelPatternSelector.h"

#include "engine/log/Debug.h"
#include "src/materials/MaterialSelector.h"

void MatEditorExtenshion_LevelPatternSelector::Start() {
    int candidate = forcePatternIndex;
    if (candidate < 0 && !supportedPatternsIndexes.empty()) {
        const int count = static_cast<int>(supportedPatternsIndexes.size());
        candidate = supportedPatternsIndexes[static_cast<size_t>(
            engine::World::Current().GetRandom().Range(0, count))];
    }
    // With no forced index and an empty list the candidate is still negative and fails here; the
    // check also keeps ChangeGlobalIndex from throwing.
    if (!MatEditor::MaterialSelector::SupportPatternIndex(candidate)) {
        engine::Debug::LogError(InvalidPatternMessage, this);
        return;
    }
    MatEditor::MaterialSelector::ChangeGlobalIndex(candidate, false);
}
