// The editor's model headless: shipped files round-trip byte for byte, each edit is checked,
// undone and redone exactly, and a save writes only sound data.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/facesculpt/editor/model/EditorModel.h"
#include "app/facesculpt/editor/model/InstallerEdits.h"
#include "app/facesculpt/editor/model/LevelEdits.h"
#include "app/facesculpt/editor/model/MaterialEdits.h"
#include "tests/content/validate/AssetsCopy.h"

namespace app {
namespace {

using engine::testing::AssetsCopy;

// Opens an EditorModel on a temporary copy of the shipped assets, edits it and compares whole file
// texts. Texts takes a snapshot of what the model holds in memory, while Bytes reads what is on
// disk, so a test can tell an edit from a save. The two parameterized suites are counterparts:
// edits that are taken must undo, redo and save exactly, and refused ones must throw EditRefused
// and leave the model as it was.
std::string Bytes(const std::filesystem::path& assetsRoot, const std::string& path) {
    return engine::testing::ReadBytes((assetsRoot / path).string());
}

// Every file's text as the model would save it.
std::map<std::string, std::string> Texts(const EditorModel& model) {
    std::map<std::string, std::string> texts;
    for (const auto& [path, json] : model.Files()) {
        // Text gives the formatted file, so a snapshot also catches changes of layout that a
        // comparison of the parsed JSON would miss.
        texts[path] = model.Text(path);
    }
    return texts;
}

// The same files with the same bytes; a difference is reported by its file alone.
void ExpectSameFiles(const std::map<std::string, std::string>& got,
                     const std::map<std::string, std::string>& want) {
    // Two passes are needed: this one finds files that are missing or differ, the next one finds
    // files only the model has. After an undone AddLevel, for example, a levels/Level31.json still
    // held by the model would show up in the second pass alone.
    for (const auto& [path, text] : want) {
        const auto file = got.find(path);
        EXPECT_TRUE(file != got.end() && file->second == text) << path << " differs or is missing";
    }
    for (const auto& [path, text] : got) {
        EXPECT_TRUE(want.contains(path)) << path << " is one too many";
    }
}

TEST(EditorModelTest, EveryShippedDesignerFileSavesByteIdentical) {
    AssetsCopy assets;
    EditorModel model(assets.Root());
    // The lower bound of 37 keeps the loops below from passing on a model that loaded few files or
    // none; further files do not break it.
    ASSERT_GE(model.Files().size(), 30u + 1u + 3u + 3u);  // levels, the list, installers, materials
    for (const auto& [path, json] : model.Files()) {
        EXPECT_EQ(model.Text(path), Bytes(LevelScene::DefaultAssetsRoot(), path)) << path;
    }
    // Opening must not count as an edit, even though the model parses and formats each file anew.
    EXPECT_TRUE(model.Unsaved().empty());
    EXPECT_TRUE(model.Save().empty());
    // The copy on disk is compared with the shipped folder, because a save without edits must
    // leave the same bytes behind.
    for (const auto& [path, json] : model.Files()) {
        EXPECT_EQ(Bytes(assets.Root(), path), Bytes(LevelScene::DefaultAssetsRoot(), path)) << path;
    }
}

struct EditCase {
    const char* name;
    std::function<void(EditorModel&)> edit;
    // Must be sorted, because the test sorts the model's unsaved paths before it compares them,
    // and must not be empty, because the test reads the first entry.
    std::vector<std::string> changed;  // the files the edit changes
};

class EditorEdit : public ::testing::TestWithParam<EditCase> {};

// Each edit changes just its files; undo gives back every file byte for byte, redo the edit,
// and a save writes the edited text and nothing else.
TEST_P(EditorEdit, UndoRedoAndSaveAreExact) {
    AssetsCopy assets;
    EditorModel model(assets.Root());
    const auto original = Texts(model);
    GetParam().edit(model);
    const auto edited = Texts(model);
    std::vector<std::string> unsaved = model.Unsaved();
    std::sort(unsaved.begin(), unsaved.end());
    EXPECT_EQ(unsaved, GetParam().changed);

    // Loops until nothing is left to undo, since a case may make more than one edit: Overrides
    // sets two fields.
    while (model.CanUndo()) {
        model.Undo();
    }
    ExpectSameFiles(Texts(model), original);
    while (model.CanRedo()) {
        model.Redo();
    }
    ExpectSameFiles(Texts(model), edited);

    ASSERT_EQ(model.Save(), std::vector<AssetFault>());
    EXPECT_TRUE(model.Unsaved().empty());
    // Covers the files the edit did not touch as well, so a save that altered one of them fails
    // here.
    for (const auto& [path, text] : edited) {
        EXPECT_EQ(Bytes(assets.Root(), path), text) << path;
    }
    EXPECT_FALSE(std::filesystem::exists(assets.Root() / (GetParam().changed[0] + ".tmp")));
    ExpectSameFiles(Texts(EditorModel(assets.Root())), edited);  // read back as saved
}

// Level indices count from 0 in list order, so index 7 is Level8.json and index 29 the last of the
// 30 shipped levels. A new or duplicated level therefore gets the file Level31.json and an entry
// in the list. Moving or removing a level changes the list alone: the file of a removed level is
// not among the changed ones. A new pattern changes both the installer and the scene patterns.
INSTANTIATE_TEST_SUITE_P(
    Edits, EditorEdit,
    ::testing::Values(
        EditCase{"Weight",
                 [](EditorModel& m) { SetTargetWeight(m, 0, 3, WeightAxis::Height, 42.26f); },
                 {"levels/Level1.json"}},
        EditCase{"Character",
                 [](EditorModel& m) { SetCharacter(m, 0, "Omar.gltf"); },
                 {"levels/Level1.json"}},
        EditCase{"StandardFlag",
                 [](EditorModel& m) { SetStandard(m, 7, true); },
                 {"levels/Level8.json"}},
        EditCase{"Order", [](EditorModel& m) { MoveLevel(m, 0, 4); }, {"levels/levels.json"}},
        EditCase{"Add",
                 [](EditorModel& m) { AddLevel(m); },
                 {"levels/Level31.json", "levels/levels.json"}},
        EditCase{"Duplicate",
                 [](EditorModel& m) { DuplicateLevel(m, 2); },
                 {"levels/Level31.json", "levels/levels.json"}},
        EditCase{"Remove", [](EditorModel& m) { RemoveLevel(m, 29); }, {"levels/levels.json"}},
        EditCase{"ScenePattern",
                 [](EditorModel& m) { SetScenePattern(m, 9, 2); },
                 {"materials/ScenePatterns.json"}},
        EditCase{"NewPattern",
                 [](EditorModel& m) { AddPattern(m, "Night"); },
                 {"materials/MaterialInstaller.json", "materials/ScenePatterns.json"}},
        EditCase{"PatternMaterial",
                 [](EditorModel& m) { SetPatternMaterial(m, 0, 1, 0, "BackdropStudio"); },
                 {"materials/MaterialInstaller.json"}},
        EditCase{"MaterialColour",
                 [](EditorModel& m) {
                     SetMaterialColor(m, 1, 0, {0.1f, 0.2f, 0.3f});
                 },
                 {"materials/Materials.json"}},
        EditCase{"Overrides",
                 [](EditorModel& m) {
                     // Two edits of one file: its path is still expected only once among the
                     // unsaved files.
                     SetInstallerField(m, kOverridesPath, "Coins", 250);
                     SetInstallerField(m, kOverridesPath, "LanguageCode", "de");
                 },
                 {"installers/OverridesInstaller.json"}}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(EditorModelTest, EditsKeepTheFormatOfTheirFile) {
    AssetsCopy assets;
    EditorModel model(assets.Root());
    SetTargetWeight(model, 0, 0, WeightAxis::Width, 40.f);
    SetTargetWeight(model, 0, 0, WeightAxis::Height, 12.34f);
    const std::string text = model.Text("levels/Level1.json");
    // A whole weight is written without a fraction, 40.f as 40, and others are rounded to one
    // decimal, 12.34f as 12.3. The comma after the width and its absence after the height also fix
    // the order of the two keys.
    EXPECT_NE(text.find("\"width\": 40,\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\"height\": 12.3\n"), std::string::npos) << text;

    // The copy goes right behind its source, so duplicating index 0 returns 1. Its name field
    // follows the new file name instead of keeping the source's.
    const int copy = DuplicateLevel(model, 0);
    EXPECT_EQ(copy, 1);
    EXPECT_EQ(LevelPaths(model)[1], "levels/Level31.json");
    EXPECT_EQ(model.File("levels/Level31.json")["name"], "Level31");
}

struct RefusedCase {
    const char* name;
    std::function<void(EditorModel&)> edit;
    AssetFault fault;  // path and field; the message is only checked for being there
};

class EditorRefusal : public ::testing::TestWithParam<RefusedCase> {};

// A faulty edit changes nothing, leaves no undo step and names the file and the field.
TEST_P(EditorRefusal, NamesTheFieldAndChangesNothing) {
    AssetsCopy assets;
    EditorModel model(assets.Root());
    const auto original = Texts(model);
    try {
        GetParam().edit(model);
        // FAIL returns from the test, so the checks after the try block run only when the edit was
        // refused.
        FAIL() << "the edit was taken";
    } catch (const EditRefused& refused) {
        EXPECT_EQ(refused.Fault().path, GetParam().fault.path) << refused.what();
        EXPECT_EQ(refused.Fault().field, GetParam().fault.field) << refused.what();
        EXPECT_FALSE(refused.Fault().message.empty());
        EXPECT_EQ(refused.Fault().message.find("facesculpt-edit-"), std::string::npos)
            << "the message names the staging folder: " << refused.what();
    }
    ExpectSameFiles(Texts(model), original);
    EXPECT_FALSE(model.CanUndo());
    EXPECT_TRUE(model.Validate().empty());  // the staged files went back too
}

// A limit can depend on the level: 50 lies within 0 to 100 but is refused on Level8, which is not
// a standard level. Moving a level to index 30 fails because 30 levels end at index 29. The
// expected field is the full path to the value inside its file, with array indices. For a file the
// model does not have, the path is empty and the field is "(file)".
INSTANTIATE_TEST_SUITE_P(
    Edits, EditorRefusal,
    ::testing::Values(
        RefusedCase{"WeightAbove100",
                    [](EditorModel& m) { SetTargetWeight(m, 0, 2, WeightAxis::Width, 150.f); },
                    {"levels/Level1.json", "blendShapes[2].width", ""}},
        RefusedCase{"InBetweenTargetOfAVariedLevel",
                    [](EditorModel& m) { SetTargetWeight(m, 7, 0, WeightAxis::Height, 50.f); },
                    {"levels/Level8.json", "blendShapes[0].height", ""}},
        RefusedCase{"MissingCharacter",
                    [](EditorModel& m) { SetCharacter(m, 0, "Nobody.gltf"); },
                    {"levels/Level1.json", "character", ""}},
        RefusedCase{"NoLevelLeft",
                    [](EditorModel& m) {
                        // Changes the parsed files directly through Edit, which shows that the
                        // check applies there too and not only in the helper functions.
                        m.Edit([](DesignerFiles& files) {
                            files.at(kLevelListPath)["levels"] = DesignerJson::array();
                        });
                    },
                    {"levels/levels.json", "levels", ""}},
        RefusedCase{"LevelNotInTheList",
                    [](EditorModel& m) { MoveLevel(m, 0, 30); },
                    {"levels/levels.json", "levels[30]", ""}},
        RefusedCase{"PatternNotInTheRegistry",
                    [](EditorModel& m) { SetScenePattern(m, 0, 7); },
                    {"materials/ScenePatterns.json", "levels[0].forcePatternIndex", ""}},
        RefusedCase{"UnknownMaterial",
                    [](EditorModel& m) { SetPatternMaterial(m, 0, 0, 0, "Chrome"); },
                    {"materials/MaterialInstaller.json",
                     "allProps[0]._materialsScheme[0]._assignedMaterials[0]", ""}},
        RefusedCase{
            "FileTheEditorDoesNotHave",
            [](EditorModel& m) { SetInstallerField(m, "installers/Nope.json", "Coins", 1); },
            {"", "(file)", ""}},
        RefusedCase{"CoinsBelowMinusOne",
                    [](EditorModel& m) { SetInstallerField(m, kOverridesPath, "Coins", -5); },
                    {"installers/OverridesInstaller.json", "Coins", ""}}),
    [](const auto& param) { return std::string(param.param.name); });

// One slider's drag is one undo step; the next field's starts another.
TEST(EditorModelTest, ADragOfOneSliderIsOneUndoStep) {
    AssetsCopy assets;
    EditorModel model(assets.Root());
    const auto original = Texts(model);
    // These three calls name the same level, part and axis, so they merge into one step that leads
    // from the shipped width straight to 30.
    for (float weight : {10.f, 20.f, 30.f}) {
        SetTargetWeight(model, 0, 0, WeightAxis::Width, weight);
    }
    SetTargetWeight(model, 0, 1, WeightAxis::Width, 5.f);
    // Takes back only the 5 on part 1, so part 0 still has the 30 its drag ended on. The next undo
    // skips 20 and 10 and restores the original.
    model.Undo();
    EXPECT_EQ(model.File("levels/Level1.json")["blendShapes"][0]["width"], 30);
    model.Undo();
    ExpectSameFiles(Texts(model), original);
    EXPECT_FALSE(model.CanUndo());
}

// A file the edits never touch can still be faulty: the save runs every check and writes
// nothing while any fault is left.
TEST(EditorModelTest, SaveWritesNothingWhileAnyCheckFails) {
    AssetsCopy assets;
    // The text is valid JSON with a number as its states, so the model still opens and the fault
    // appears only at the save. The temporary stream closes at the end of this statement, before
    // the model reads the folder.
    std::ofstream(assets.Root() / "bots" / "BotStates.json") << "{\"states\": 3}";
    EditorModel model(assets.Root());
    SetTargetWeight(model, 0, 0, WeightAxis::Width, 40.f);
    const std::vector<AssetFault> faults = model.Save();
    ASSERT_FALSE(faults.empty());
    EXPECT_EQ(faults[0].path, "bots/BotStates.json") << faults[0].Line();
    // The edited level is sound by itself, yet its file keeps the shipped bytes because of the
    // fault in the other file.
    EXPECT_EQ(Bytes(assets.Root(), "levels/Level1.json"),
              Bytes(LevelScene::DefaultAssetsRoot(), "levels/Level1.json"));
    // The edit stays pending after the failed save, so it is not lost.
    EXPECT_EQ(model.Unsaved(), std::vector<std::string>{"levels/Level1.json"});
}

TEST(EditorModelTest, AFileThatIsNotJsonIsNamed) {
    AssetsCopy assets;
    // The array is never closed, so parsing fails and the constructor throws an AssetError before
    // there is a model to use.
    std::ofstream(assets.Root() / "materials" / "Materials.json") << "{\"materials\": [";
    try {
        EditorModel model(assets.Root());
        FAIL() << "the model loaded";
    } catch (const AssetError& error) {
        EXPECT_NE(std::string(error.what()).find("Materials.json: not JSON"), std::string::npos)
            << error.what();
    }
}

}  // namespace
}  // namespace app
