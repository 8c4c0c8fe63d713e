#include "content/materials/ScenePatterns.h"

#include <string>

#include "src/data/JsonAsset.h"
#include "src/materials/MaterialInstallerData.h"

namespace {

int ReadPatternIndex(const JsonField& field, const MatEditor::MaterialInstallerData& registry) {
    const int index = field.Int();
    if (!registry.SupportPatternIndex(index)) {
        field.Fail("expected a pattern index from 0 to " +
                   std::to_string(registry.SupportPatternsCount() - 1));
    }
    return index;
}

LevelPatternChoice ReadLevel(const JsonField& entry,
                             const MatEditor::MaterialInstallerData& registry) {
    entry.ExpectOnly({"supportedPatternsIndexes", "forcePatternIndex"});
    LevelPatternChoice choice;
    if (auto forced = entry.Optional("forcePatternIndex"); forced && forced->Int() >= 0) {
        choice.forcePatternIndex = ReadPatternIndex(*forced, registry);
    }
    if (auto supported = entry.Optional("supportedPatternsIndexes")) {
        for (const JsonField& index : supported->Array()) {
            choice.supportedPatternsIndexes.push_back(ReadPatternIndex(index, registry));
        }
    }
    if (choice.forcePatternIndex < 0 && choice.supportedPatternsIndexes.empty()) {
        entry.Fail("expected a forcePatternIndex or at least one supportedPatternsIndexes");
    }
    return choice;
}

}  // namespace

const LevelPatternChoice& ScenePatterns::ForLevel(int level) const {
    const int count = static_cast<int>(levels.size());
    return levels[static_cast<size_t>(((level % count) + count) % count)];
}

ScenePatterns LoadScenePatterns(const std::filesystem::path& file,
                                const MatEditor::MaterialInstallerData& registry) {
    const JsonDocument document(file);
    const JsonField root = document.Root();
    root.ExpectOnly({"gradientPatterns", "levels"});
    ScenePatterns patterns;
    for (const JsonField& gradient : root.Member("gradientPatterns").Array()) {
        patterns.gradientPatterns.push_back(gradient.Gradient());
    }
    const JsonField levels = root.Member("levels");
    for (const JsonField& entry : levels.Array()) {
        patterns.levels.push_back(ReadLevel(entry, registry));
    }
    if (patterns.levels.empty()) {
        levels.Fail("expected at least one level entry");
    }
    return patterns;
}
