/*
 * Reads which material patterns the levels use and picks the entry for a level number. Loading
 * goes through the gradients and then the levels; ReadLevel checks every index against the
 * registry, if there is one, and refuses a level that chooses nothing. With a fault list the
 * reading carries on past bad entries, so the result may be shorter than the file.
 */
#include "content/materials/ScenePatterns.h"

#include <optional>
#include <string>

#include "src/materials/MaterialInstallerData.h"

namespace {

// Passes the index on once the registry supports it; with a null registry any integer passes. For
// a registry of 3 patterns the message gives the range 0 to 2.
int ReadPatternIndex(const JsonField& field, const MatEditor::MaterialInstallerData* registry) {
    const int index = field.Int();
    if (registry && !registry->SupportPatternIndex(index)) {
        field.Fail("expected a pattern index from 0 to " +
                   std::to_string(registry->SupportPatternsCount() - 1));
    }
    return index;
}

// The level's choice; with `faults`, a bad index is left out of it.
LevelPatternChoice ReadLevel(const JsonField& entry,
                             const MatEditor::MaterialInstallerData* registry,
                             AssetFaults* faults) {
    ReadChecked(faults, [&] {
        entry.ExpectOnly({"supportedPatternsIndexes", "forcePatternIndex"});
    });
    LevelPatternChoice choice;
    // Stays true while every index of this level has been read without a fault; the test for an
    // empty choice at the end depends on it.
    bool sound = ReadChecked(faults, [&] {
        // A negative value means that nothing is forced. It is not checked against the registry,
        // and the choice keeps its default of -1.
        if (auto forced = entry.Optional("forcePatternIndex"); forced && forced->Int() >= 0) {
            choice.forcePatternIndex = ReadPatternIndex(*forced, registry);
        }
    });
    std::vector<JsonField> supported;
    // ReadChecked stands to the left of && so that it runs even when sound is already false. The
    // other way round, a bad forced index would stop the supported list from being read. The loop
    // below keeps the same order.
    sound = ReadChecked(faults,
                        [&] {
                            if (auto list = entry.Optional("supportedPatternsIndexes")) {
                                supported = list->Array();
                            }
                        }) &&
            sound;
    // One check per index: with 3 patterns, [0, 9, 2] reports the 9 and keeps 0 and 2.
    for (const JsonField& index : supported) {
        sound = ReadChecked(faults,
                            [&] {
                                choice.supportedPatternsIndexes.push_back(
                                    ReadPatternIndex(index, registry));
                            }) &&
                sound;
    }
    // A level whose only index is bad is not reported again as choosing nothing.
    if (sound && choice.forcePatternIndex < 0 && choice.supportedPatternsIndexes.empty()) {
        // This failure is not caught here but by the caller's check around push_back, so the whole
        // level is left out.
        entry.Fail("expected a forcePatternIndex or at least one supportedPatternsIndexes");
    }
    return choice;
}

}  // namespace

const LevelPatternChoice& ScenePatterns::ForLevel(int level) const {
    // Needs at least one level, since count is the divisor. Adding count before the second modulo
    // brings negative numbers into range: of 3 entries, level 4 takes entry 1, and level -1 takes
    // entry 2 (-1 + 3).
    const int count = static_cast<int>(levels.size());
    return levels[static_cast<size_t>(((level % count) + count) % count)];
}

ScenePatterns LoadScenePatterns(const std::filesystem::path& file,
                                const MatEditor::MaterialInstallerData& registry,
                                AssetFaults* faults) {
    return LoadScenePatterns(file, &registry, faults);
}

ScenePatterns LoadScenePatterns(const std::filesystem::path& file,
                                const MatEditor::MaterialInstallerData* registry,
                                AssetFaults* faults) {
    ScenePatterns patterns;
    std::optional<JsonDocument> document;
    if (!ReadChecked(faults, [&] { document.emplace(file, faults); })) {
        return patterns;
    }
    const JsonField root = document->Root();
    ReadChecked(faults, [&] { root.ExpectOnly({"gradientPatterns", "levels"}); });
    ReadChecked(faults, [&] {
        for (const JsonField& gradient : root.Member("gradientPatterns").Array()) {
            ReadChecked(faults, [&] { patterns.gradientPatterns.push_back(gradient.Gradient()); });
        }
    });
    ReadChecked(faults, [&] {
        const JsonField levels = root.Member("levels");
        const std::vector<JsonField> entries = levels.Array();
        for (const JsonField& entry : entries) {
            ReadChecked(faults,
                        [&] { patterns.levels.push_back(ReadLevel(entry, registry, faults)); });
        }
        // Asks whether the file's list is empty, not patterns.levels: if every entry was bad, each
        // has its own fault and this one would add nothing.
        if (entries.empty()) {
            levels.Fail("expected at least one level entry");
        }
    });
    return patterns;
}
