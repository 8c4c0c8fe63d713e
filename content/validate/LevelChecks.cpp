#include <map>
#include <memory>
#include <string>

#include "content/character/CharacterModel.h"
#include "content/level/LevelScene.h"
#include "content/validate/AssetCheckers.h"
#include "content/validate/AssetValidation.h"
#include "src/config/ConfigLoader.h"

namespace {

// The blend shapes the face animator and the win expression take from the end of the mesh;
// the pairs before them are the face parts.
constexpr int kShapesAfterParts = 6;
// The set-up inverts the drag of part 5.
constexpr int kMinFaceParts = 6;

// Each character file read once, whichever levels name it; nullptr when it does not load.
class CharacterModels {
public:
    explicit CharacterModels(AssetValidation& run) : run_(run) {}

    const CharacterModel* Get(const std::filesystem::path& file) {
        auto [entry, added] = models_.try_emplace(file.string());
        if (added) {
            AssetFaults faults;
            run_.Check(file, [&] {
                entry->second = std::make_unique<CharacterModel>(LoadCharacterModel(file, &faults));
            });
            run_.Add(file, faults);
        }
        return entry->second.get();
    }

private:
    AssetValidation& run_;
    std::map<std::string, std::unique_ptr<CharacterModel>> models_;
};

// What the level's set-up asks of the character's face: a pair of blend shapes per face part
// before the last six, at least six parts, and a level entry for every part.
void CheckFaceParts(AssetValidation& run, const std::filesystem::path& levelFile,
                    const LevelSO& level, const CharacterModel& character) {
    const int shapes = character.face.mesh->BlendShapeCount();
    const int parts = (shapes - kShapesAfterParts + 1) / 2;
    const int entries = static_cast<int>(level.BlendShapes().size());
    if (parts < kMinFaceParts) {
        run.Add(levelFile, "character",
                character.file + " has " + std::to_string(shapes) + " blend shapes, " +
                    std::to_string(parts) + " face part(s); the set-up needs at least " +
                    std::to_string(kMinFaceParts));
    } else if (entries < parts) {
        run.Add(levelFile, "blendShapes",
                std::to_string(entries) + " entries for the " + std::to_string(parts) +
                    " face parts of " + character.file);
    }
}

void CheckLevel(AssetValidation& run, CharacterModels& models, const std::filesystem::path& file) {
    AssetFaults faults;
    const LevelSO level = LoadLevel(file, &faults);
    run.Add(file, faults);
    if (level.CharacterName().empty()) {
        return;  // reported above
    }
    const std::filesystem::path characters = run.Root() / "characters";
    std::optional<std::filesystem::path> characterFile;
    const bool named = run.Check(file, [&] {
        AssetFaults reportedAbove;  // its keys given twice
        const JsonDocument document(file, &reportedAbove);
        characterFile = LevelScene::CharacterFile(document.Root().Member("character"), characters);
    });
    if (!named) {
        return;
    }
    // A template name that passed is the built-in character's.
    const CharacterModel* character =
        models.Get(characterFile ? *characterFile : characters / "Character.gltf");
    if (character) {
        CheckFaceParts(run, file, level, *character);
    }
}

}  // namespace

void CheckLevels(AssetValidation& run) {
    CharacterModels models(run);
    // The built-in character is loaded whether or not a level names it.
    models.Get(run.Root() / "characters" / "Character.gltf");
    const std::filesystem::path list = run.Root() / "levels" / "levels.json";
    AssetFaults faults;
    const std::vector<std::filesystem::path> files = LevelListFiles(list, &faults);
    run.Add(list, faults);
    for (const std::filesystem::path& file : files) {
        CheckLevel(run, models, file);
    }
}
