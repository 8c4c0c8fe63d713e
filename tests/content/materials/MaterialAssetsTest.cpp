// Reading the material library and the pattern registry: the shipped files, their nesting,
// and bad data named by file, field and value.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "content/level/LevelScene.h"
#include "content/materials/MaterialInstallerLoader.h"
#include "content/materials/MaterialLibrary.h"
#include "content/materials/PatternsListing.h"
#include "content/materials/ScenePatterns.h"
#include "src/data/JsonAsset.h"
#include "tests/support/TempDir.h"

namespace {

// Feeds small JSON texts, and then the shipped files, through the loaders in the order they depend
// on each other. A material library comes first, the registry resolves its material names against
// that library, and the scene patterns check their pattern indexes against the registry. Without a
// fault list a loader throws AssetError on bad data; with one it records the fault and carries on.
// The last tests print a registry as text and run the listing command on a bad and a good file.
const std::filesystem::path kShipped = LevelScene::DefaultAssetsRoot() / "materials";

// Each test gets its own temporary directory and a library of two materials, Red and Flat, which
// the registries written by the tests refer to by name.
class MaterialAssetsTest : public ::testing::Test {
protected:
    MaterialAssetsTest() {
        Write("Materials.json", R"({"materials": [
            {"name": "Red", "colors": [{"name": "_Color", "value": [1, 0, 0]}]},
            {"name": "Flat", "shader": "Unlit", "floats": [{"name": "_Glossiness", "value": 0.5}]}]})");
        library = MaterialLibrary::Load(dir.File("Materials.json"));
    }
    // The stream is a temporary, closed at the end of its statement, so the text is on disk before
    // the path is returned. Writing the same name again replaces the earlier content, which lets
    // tests reuse one file name.
    std::string Write(const std::string& name, const std::string& text) {
        std::ofstream(dir.File(name)) << text;
        return dir.File(name);
    }
    // The error text of loading `registry` as a registry file, or "" when it loads.
    std::string RegistryError(const std::string& registry) {
        // Only AssetError becomes text; an exception of another type escapes and fails the test.
        try {
            LoadMaterialInstaller(Write("Registry.json", registry), library);
            return "";
        } catch (const AssetError& error) {
            return error.what();
        }
    }

    engine::testing::TempDir dir;
    MaterialLibrary library;
};

// Positions and numbers are different things here: the second pattern sits at position 1 but
// carries number 4. Likewise the null property keeps slot 0, so the lamp is found at slot 1, and a
// null material keeps its place within its scheme.
TEST_F(MaterialAssetsTest, RegistryKeepsItsNestingWithFreeSlotsAndEmptyMaterialSlots) {
    const auto data = LoadMaterialInstaller(Write("Registry.json", R"({
        "listName": [{"index": 0, "name": "Day"}, {"index": 4, "name": " "}],
        "allProps": [
            null,
            {"_objectFullName": "Level/Lamp::MeshRenderer",
             "_materialsScheme": [{"_assignedMaterials": ["Red", null]},
                                  {"_assignedMaterials": []}]}]})"),
                                            library);
    EXPECT_EQ(data->SupportPatternsCount(), 2);
    EXPECT_EQ(data->EnumerateIndexes()[1].index, 4);
    // Looked up by position, not by the number 4; the blank name reads as a placeholder.
    EXPECT_EQ(data->ReadIndex(1), "[null]");
    EXPECT_EQ(data->Read(0), nullptr);
    MatEditor::PropertyField* lamp = data->Read("Level/Lamp::MeshRenderer");
    ASSERT_NE(lamp, nullptr);
    EXPECT_EQ(data->ReadPropertyIndex(lamp), 1);
    // The second scheme counts although it holds no materials.
    ASSERT_EQ(lamp->SupportSchemes(), 2);
    const auto& day = lamp->ReadArray(0).Materials();
    ASSERT_EQ(day.size(), 2u);
    EXPECT_EQ(day[0], library.Find("Red"));  // shared, not copied
    EXPECT_EQ(day[1], nullptr);
    EXPECT_EQ(library.Find("Flat")->ShaderName(), "Unlit");
    EXPECT_FLOAT_EQ(library.Find("Flat")->GetFloat("_Glossiness"), 0.5f);
}

TEST_F(MaterialAssetsTest, BadRegistryDataIsNamedByFileFieldAndValue) {
    // The path RegistryError writes to on every call, so each message can be checked for the file
    // it came from.
    const std::string file = dir.File("Registry.json");
    const struct {
        const char* registry;
        const char* expected;
    } cases[] = {
        {R"({"listName": [], "allProps": [{"_objectFullName": "A::R", "_materialsScheme":
            [{"_assignedMaterials": ["Red", "Bleu"]}]}]})",
         "allProps[0]._materialsScheme[0]._assignedMaterials[1]: expected a material of "},
        {R"({"listName": [{"index": 0, "name": "Day", "colour": 1}], "allProps": []})",
         "listName[0].colour: unknown field"},
        {R"({"listName": [{"index": "zero", "name": "Day"}], "allProps": []})",
         "listName[0].index: expected a whole number"},
        {R"({"allProps": []})", "listName: missing"},
        {R"({"listName": [], "allProps": [{"_materialsScheme": []}]})",
         "allProps[0]._objectFullName: missing"},
        {"{", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.registry);
        const std::string error = RegistryError(c.registry);
        ASSERT_FALSE(error.empty());
        EXPECT_NE(error.find(file), std::string::npos) << error;
        EXPECT_NE(error.find(c.expected), std::string::npos) << error;
    }
    // The first case again, for the rest of its message: the unknown name itself and the library
    // file it was looked up in.
    const std::string missing = RegistryError(cases[0].registry);
    EXPECT_NE(missing.find("Bleu"), std::string::npos) << missing;
    EXPECT_NE(missing.find(library.File()), std::string::npos) << missing;
}

// With a fault list each loader reads on past a fault and keeps what it could read.
TEST_F(MaterialAssetsTest, WithAFaultListEveryFaultIsKeptAndTheRestRead) {
    AssetFaults faults;
    Write("Twice.json", R"({"materials": [{"name": "Red", "floats": [{"name": "_G", "value": "x"}]},
                                         {"name": "Red"}, {"name": ""}]})");
    const MaterialLibrary read = MaterialLibrary::Load(dir.File("Twice.json"), &faults);
    // One fault each for the float given as text, the repeated name and the last entry.
    EXPECT_EQ(faults.size(), 3u);
    EXPECT_NE(read.Find("Red"), nullptr);  // its faulty float left out
    // Emptied between loads so that each count belongs to one file.
    faults.clear();
    const auto data = LoadMaterialInstaller(Write("Registry.json", R"({
        "listName": [{"index": "one", "name": "Day"}, {"index": 4, "name": "Dusk"}],
        "allProps": [{"_objectFullName": "A::R",
                      "_materialsScheme": [{"_assignedMaterials": ["Bleu", "Red"]}]}]})"),
                                            library, &faults);
    // Asserted, not just expected, because the next lines index both entries. The pattern fault
    // comes before the property fault.
    ASSERT_EQ(faults.size(), 2u);
    EXPECT_NE(std::string(faults[0].what()).find("listName[0].index"), std::string::npos);
    EXPECT_NE(std::string(faults[1].what()).find("_assignedMaterials[0]"), std::string::npos);
    ASSERT_EQ(data->SupportPatternsCount(), 2);  // the bad pattern keeps its place
    EXPECT_EQ(data->ReadIndex(1), "Dusk");
    // The unknown Bleu still occupies place 0, so Red stays at 1 instead of moving up.
    EXPECT_EQ(data->Read("A::R")->ReadArray(0).Materials()[1], library.Find("Red"));
    faults.clear();
    Write("Scene.json", R"({"gradientPatterns": [], "levels": [{"forcePatternIndex": 5},
                          {"supportedPatternsIndexes": [0, 9]}]})");
    const ScenePatterns scene = LoadScenePatterns(dir.File("Scene.json"), *data, &faults);
    // With two patterns in the registry, the forced 5 and the supported 9 are both out of range,
    // one fault for each level. The second level keeps its valid 0.
    EXPECT_EQ(faults.size(), 2u);  // not again as levels without a pattern
    ASSERT_EQ(scene.levels.size(), 2u);
    EXPECT_EQ(scene.levels[1].supportedPatternsIndexes, std::vector<int>{0});
}

// The strict counterpart of the fault list: the same repeated name stops the load when no list is
// passed.
TEST_F(MaterialAssetsTest, DuplicateMaterialNamesAreRefused) {
    Write("Twice.json", R"({"materials": [{"name": "Red"}, {"name": "Red"}]})");
    EXPECT_THROW(MaterialLibrary::Load(dir.File("Twice.json")), AssetError);
}

TEST_F(MaterialAssetsTest, ScenePatternsRefuseLevelsWithoutAPatternOrOutsideTheRegistry) {
    // With a single pattern only index 0 is valid. The refused texts cover a forced index past the
    // end, a list with one bad index beside a good one, a level left without a pattern, and a file
    // with no levels.
    const MatEditor::MaterialInstallerData registry;  // one pattern
    for (const char* levels :
         {R"([{"forcePatternIndex": 1}])", R"([{"supportedPatternsIndexes": [0, 3]}])",
          R"([{"forcePatternIndex": -1}])", "[]"}) {
        SCOPED_TRACE(levels);
        Write("Scene.json", std::string(R"({"gradientPatterns": [], "levels": )") + levels + "}");
        EXPECT_THROW(LoadScenePatterns(dir.File("Scene.json"), registry), AssetError);
    }
    Write("Scene.json", R"({"gradientPatterns": [], "levels": [{"forcePatternIndex": 0},
                          {"supportedPatternsIndexes": [0]}]})");
    const ScenePatterns scene = LoadScenePatterns(dir.File("Scene.json"), registry);
    // With two levels, 3 leaves remainder 1 and 4 leaves remainder 0. Addresses are compared
    // because ForLevel refers to the stored entry, so the result is valid only as long as `scene`.
    EXPECT_EQ(&scene.ForLevel(3), &scene.levels[1]);  // levels wrap
    EXPECT_EQ(&scene.ForLevel(4), &scene.levels[0]);
}

TEST(ShippedMaterialPatterns, ThreePatternsOverTheBackdropFloorAndClothingWithASkyEach) {
    const MaterialLibrary library = MaterialLibrary::Load(kShipped / "Materials.json");
    const auto registry = LoadMaterialInstaller(kShipped / "MaterialInstaller.json", library);
    // More patterns than three are accepted; the checks below then require each label to have one
    // scheme per pattern, and the sky gradients to match that count too.
    ASSERT_GE(registry->SupportPatternsCount(), 3);
    for (const char* label : {"Scenery/Backdrop::MeshRenderer", "Scenery/Floor::MeshRenderer",
                              "Character(Clone)/Body::MeshRenderer"}) {
        const MatEditor::PropertyField* property = registry->Read(label);
        ASSERT_NE(property, nullptr) << label;
        EXPECT_EQ(property->SupportSchemes(), registry->SupportPatternsCount()) << label;
    }
    const ScenePatterns scene = LoadScenePatterns(kShipped / "ScenePatterns.json", *registry);
    EXPECT_EQ(static_cast<int>(scene.gradientPatterns.size()), registry->SupportPatternsCount());
}

TEST_F(MaterialAssetsTest, ListingShowsPatternsAndEverySlot) {
    MatEditor::MaterialInstallerData data;
    // New data already holds the pattern Default as number 0, so Dusk becomes number 1.
    data.WriteIndex("Dusk");
    // Fills only the scheme of Dusk, which leaves the one for Default to print as empty; the null
    // material prints as none.
    data.Write("A::R", 1, std::vector{library.Find("Red"), MatEditor::MaterialRef()});
    data.Write("B::R", 0, {});
    // Removing B::R frees slot 1 without shrinking the list, so the listing still counts two
    // slots.
    data.RemoveProperty(1);
    std::ostringstream out;
    PrintPatterns(out, data);
    EXPECT_EQ(out.str(),
              "patterns: 2\n"
              "  0: Default (number 0)\n"
              "  1: Dusk (number 1)\n"
              "properties: 2 slots\n"
              "  0: A::R\n"
              "      Default: (empty)\n"
              "      Dusk: Red, none\n"
              "  1: (free)\n");
}

TEST_F(MaterialAssetsTest, ListPatternsReportsABadFileAndFailsTheCommand) {
    std::ostringstream out, err;
    // The return value is the command's exit status: 1 with the reason on `err` for a registry
    // lacking allProps, 0 with the listing on `out` for the shipped one. Both calls share the
    // streams, so `err` still holds the first message after the second call.
    EXPECT_EQ(ListPatterns(Write("Bad.json", R"({"listName": []})"),
                           LevelScene::DefaultAssetsRoot(), out, err),
              1);
    EXPECT_NE(err.str().find("allProps: missing"), std::string::npos) << err.str();
    EXPECT_EQ(ListPatterns(kShipped / "MaterialInstaller.json", LevelScene::DefaultAssetsRoot(),
                           out, err),
              0);
    EXPECT_NE(out.str().find("Scenery/Floor::MeshRenderer"), std::string::npos);
}

}  // namespace
