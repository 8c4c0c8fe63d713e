// The designer files checked as play checks them: the shipped ones are clean, and a copy with
// one fault names its file and field; with all of them, one run names each.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "content/level/LevelScene.h"
#include "content/validate/AssetValidation.h"
#include "tests/content/validate/AssetsCopy.h"
#include "tests/support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using engine::testing::AssetsCopy;
using engine::testing::FaultLines;
using engine::testing::ReadBytes;
using engine::testing::WriteBytes;

// Damages a temporary copy of the designer files in known ways and checks that validation reports
// the damage by file and field. Each entry of FaultCases edits the copy it is given and returns
// the Fault it expects; Names then looks for that pair in what ValidateAssets found. The same
// table is used twice: OneFault gives each case a copy of its own and expects exactly one fault,
// and EveryFaultIsListedInOneRun puts all the cases into one copy. The cases must therefore not
// undo or hide each other's damage.
struct Fault {
    std::string file;  // the end of the path
    std::string field;
};

struct FaultCase {
    const char* name;
    std::function<Fault(const AssetsCopy&)> make;  // damages the copy, says what to expect
};

// The file is matched as the end of the reported path, because the copy lies in a temporary
// folder, while the field has to be equal. Both must match in the same entry: the right file with
// another field does not count.
bool Names(const std::vector<AssetFault>& faults, const Fault& expected) {
    for (const AssetFault& fault : faults) {
        if (fault.path.ends_with(expected.file) && fault.field == expected.field) {
            return true;
        }
    }
    return false;
}

// Removes the first entry of a translation that English has too; returns its key.
Fault DropTranslatedKey(const AssetsCopy& copy) {
    const fs::path lang = copy.Root() / "Resources" / "Lang";
    const std::string english = ReadBytes((lang / "English.txt").string());
    // The folder's order is not specified, so which translation loses a key can vary; the returned
    // file name tells the test which one it was.
    for (const auto& entry : fs::directory_iterator(lang)) {
        if (entry.path().filename() == "English.txt") {
            continue;
        }
        std::istringstream lines(ReadBytes(entry.path().string()));
        std::string kept;
        std::string dropped;
        int number = 0;
        for (std::string line; std::getline(lines, line); ++number) {
            const size_t equals = line.find('=');
            // The line ui.done=Kwenziwe gives the key ui.done. A line without an equals sign gives
            // the entire line here, and the npos check below keeps it from being dropped.
            const std::string key = line.substr(0, equals);
            if (dropped.empty() && number > 0 && equals != std::string::npos && line[0] != '#' &&
                english.find("\n" + key + "=") != std::string::npos) {
                dropped = key;
                continue;
            }
            // Once a key has been dropped the condition above stays false, so the rest of the file
            // is kept as it was, each line ending in a newline.
            kept += line + "\n";
        }
        WriteBytes(entry.path().string(), kept);
        return {entry.path().filename().string(), dropped};
    }
    throw std::runtime_error("no language file besides English");
}

// The table is built once, on the first call, and outlives the tests that refer to it. The cases
// run only when a test calls make, and the order matters only where all of them share one copy.
const std::vector<FaultCase>& FaultCases() {
    static const std::vector<FaultCase> cases = {
        {"WeightPast100",
         [](const AssetsCopy& copy) {
             copy.EditJson(copy.Level(0),
                           [](auto& level) { level["blendShapes"][0]["width"] = 150; });
             return Fault{copy.Level(0).filename().string(), "blendShapes[0].width"};
         }},
        {"MissingCharacter",
         [](const AssetsCopy& copy) {
             copy.EditJson(copy.Level(1), [](auto& level) { level["character"] = "Other.gltf"; });
             return Fault{copy.Level(1).filename().string(), "character"};
         }},
        {"UnknownPartName",
         [](const AssetsCopy& copy) {
             copy.EditJson(copy.Level(0),
                           [](auto& level) { level["blendShapes"][1]["name"] = "Mouth"; });
             return Fault{copy.Level(0).filename().string(), "blendShapes[1].name"};
         }},
        {"ListNamesAMissingFile",
         [](const AssetsCopy& copy) {
             // The count is taken before the push, so it is the index of the added entry: with ten
             // levels listed, the fault is expected at levels[10].
             const size_t count = copy.LevelNames().size();
             copy.EditJson(copy.Root() / "levels" / "levels.json",
                           [](auto& list) { list["levels"].push_back("Missing.json"); });
             return Fault{"levels.json", "levels[" + std::to_string(count) + "]"};
         }},
        {"LanguageMissesAKey", DropTranslatedKey},
        {"NonStandardLevelWith50",
         [](const AssetsCopy& copy) {
             const fs::path file = copy.NonStandardLevel();
             // 50 is below the 100 that the first case goes past, yet in this level it is expected
             // to be a fault.
             copy.EditJson(file, [](auto& level) { level["blendShapes"][2]["height"] = 50; });
             return Fault{file.filename().string(), "blendShapes[2].height"};
         }},
        {"DamagedCharacter",
         [](const AssetsCopy& copy) {
             // The JSON stops after a key, so no field can be blamed and the expected field is the
             // word (file).
             WriteBytes((copy.Root() / "characters" / "Character.gltf").string(), "{\"asset\":");
             return Fault{"Character.gltf", "(file)"};
         }},
        // The game reads a level's character only when that level loads: validation reads it
        // before play.
        {"DamagedLevelCharacter",
         [](const AssetsCopy& copy) {
             WriteBytes((copy.Root() / "characters" / "Ada.gltf").string(), "{\"asset\":");
             return Fault{"Ada.gltf", "(file)"};
         }},
        {"FontIndexOutsideLanguageFonts",
         [](const AssetsCopy& copy) {
             const fs::path file = copy.Root() / "Resources" / "Lang" / "Zulu.txt";
             WriteBytes(file.string(), "Zulu;zu;42;7\nui.done=Kwenziwe\n");
             return Fault{"Zulu.txt", "line 1"};
         }},
        {"MisspeltLanguageFont",
         [](const AssetsCopy& copy) {
             copy.EditJson(copy.Root() / "installers" / "ArtInstaller.json",
                           [](auto& art) { art["LanguageFonts"][0] = "DejaVuSnas"; });
             return Fault{"ArtInstaller.json", "LanguageFonts[0]"};
         }},
        {"StateGraphWithAnUnknownStart",
         [](const AssetsCopy& copy) {
             copy.EditJson(copy.Root() / "bots" / "BotStates.json",
                           [](auto& graph) { graph["start"] = "Nowhere"; });
             return Fault{"BotStates.json", "start"};
         }},
        {"NicknameTagPastTheFlagSheet",
         [](const AssetsCopy& copy) {
             copy.EditJson(copy.Root() / "installers" / "DataInstaller.json", [](auto& data) {
                 // The braces make a JSON array of two strings, as nlohmann builds an object only
                 // when every element is itself a pair. The first nickname is plain, so the index
                 // has to point at the second.
                 data["Nicknames"] = {"Ace", "Bo<sprite=25>"};
             });
             return Fault{"DataInstaller.json", "Nicknames[1]"};
         }},
        {"MissingSpriteFile",
         [](const AssetsCopy& copy) {
             copy.EditJson(copy.Root() / "installers" / "ArtInstaller.json",
                           [](auto& art) { art["PositiveEmoji"][0] = "Sprites/none.png"; });
             return Fault{"ArtInstaller.json", "PositiveEmoji[0]"};
         }},
        // The three material files: a fault in one hides none of the others'.
        {"MaterialColourPastOne",
         [](const AssetsCopy& copy) {
             const fs::path file = copy.Root() / "materials" / "Materials.json";
             // Captured by reference because the expected field needs the position after the edit:
             // a match at 4 gives materials[4].colors[0].value[0].
             size_t index = 0;
             copy.EditJson(file, [&index](auto& library) {
                 auto& materials = library["materials"];
                 // The search ends only at BackdropDay, so the shipped library has to keep a
                 // material of that name.
                 while (materials[index]["name"] != "BackdropDay") {  // one the registry names
                     ++index;
                 }
                 materials[index]["colors"][0]["value"][0] = 2;
             });
             const std::string entry = "materials[" + std::to_string(index) + "]";
             return Fault{"Materials.json", entry + ".colors[0].value[0]"};
         }},
        {"RegistryNamesAMissingMaterial",
         [](const AssetsCopy& copy) {
             copy.EditJson(
                 copy.Root() / "materials" / "MaterialInstaller.json", [](auto& registry) {
                     registry["allProps"][0]["_materialsScheme"][1]["_assignedMaterials"][0] =
                         "BackdropNight";
                 });
             return Fault{"MaterialInstaller.json",
                          "allProps[0]._materialsScheme[1]._assignedMaterials[0]"};
         }},
        {"ScenePatternPastTheRegistry",
         [](const AssetsCopy& copy) {
             copy.EditJson(copy.Root() / "materials" / "ScenePatterns.json",
                           [](auto& scene) { scene["levels"][1]["forcePatternIndex"] = 7; });
             return Fault{"ScenePatterns.json", "levels[1].forcePatternIndex"};
         }},
        {"SoundCutShort",
         [](const AssetsCopy& copy) {
             // Four bytes rather than none: the clip loader takes an empty file as a sound still
             // on its way and reads it without an error.
             WriteBytes((copy.Root() / "sounds" / "chime.wav").string(), "RIFF");
             return Fault{"chime.wav", "(file)"};
         }},
    };
    return cases;
}

// Each bad field of a file, not only the first.
TEST(AssetValidation, EveryBadFieldOfAFileIsListed) {
    AssetsCopy copy;
    copy.EditJson(copy.Root() / "installers" / "OverridesInstaller.json", [](auto& overrides) {
        overrides["Enable"] = "yes";
        overrides["Coins"] = -7;
        overrides["LanguageCode"] = 3;
    });
    const fs::path file = copy.NonStandardLevel();
    copy.EditJson(file, [](auto& level) {
        level["blendShapes"][3]["width"] = 50;
        level["blendShapes"][7]["height"] = -1;
    });
    const std::vector<AssetFault> faults = ValidateAssets(copy.Root());
    // Three faults from the installer and two from the level; the exact count also shows that no
    // bad field brings a second fault with it.
    EXPECT_EQ(faults.size(), 5u) << FaultLines(faults);
    const std::string level = file.filename().string();
    for (const Fault& fault :
         {Fault{"OverridesInstaller.json", "Enable"}, Fault{"OverridesInstaller.json", "Coins"},
          Fault{"OverridesInstaller.json", "LanguageCode"}, Fault{level, "blendShapes[3].width"},
          Fault{level, "blendShapes[7].height"}}) {
        EXPECT_TRUE(Names(faults, fault)) << fault.file << ":" << fault.field << "\n"
                                          << FaultLines(faults);
    }
}

TEST(AssetValidation, TheShippedAssetsAreClean) {
    std::ostringstream out;
    EXPECT_EQ(RunValidate(LevelScene::DefaultAssetsRoot(), out), 0) << out.str();
    EXPECT_NE(out.str().find("no faults"), std::string::npos) << out.str();
}

class OneFault : public testing::TestWithParam<FaultCase> {};

TEST_P(OneFault, IsNamedWithItsFileAndField) {
    AssetsCopy copy;
    // The damage has to be done before either validation call below, since both read the copy from
    // disk.
    const Fault expected = GetParam().make(copy);
    std::ostringstream out;
    EXPECT_EQ(RunValidate(copy.Root(), out), 1);
    const std::vector<AssetFault> faults = ValidateAssets(copy.Root());
    EXPECT_EQ(faults.size(), 1u) << FaultLines(faults);
    EXPECT_TRUE(Names(faults, expected)) << expected.file << ":" << expected.field << "\n"
                                         << FaultLines(faults);
    // The size check above does not stop the test, so at() is used: on an empty list it throws and
    // fails the test instead of reading past the end.
    EXPECT_NE(out.str().find(faults.at(0).Line()), std::string::npos) << out.str();
}

// The case names become part of the test names, so they have to be unique and free of spaces and
// punctuation.
INSTANTIATE_TEST_SUITE_P(AssetValidation, OneFault, testing::ValuesIn(FaultCases()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(AssetValidation, EveryFaultIsListedInOneRun) {
    AssetsCopy copy;
    std::vector<Fault> expected;
    for (const FaultCase& fault : FaultCases()) {
        expected.push_back(fault.make(copy));
    }
    // No count is asked for here, only that each expected fault is still named when all the others
    // are present.
    const std::vector<AssetFault> faults = ValidateAssets(copy.Root());
    for (const Fault& fault : expected) {
        EXPECT_TRUE(Names(faults, fault)) << fault.file << ":" << fault.field << "\n"
                                          << FaultLines(faults);
    }
}

// A material file that cannot be read is one fault: the names and pattern indexes it would have
// given are not reported again in the files that use them.
TEST(AssetValidation, AnUnreadableMaterialListIsOneFault) {
    // Three ways to lose a list: JSON that breaks off, an object where the array belongs, and a
    // number as the registry's name. The last two still parse, so a field is named instead of the
    // file.
    const struct {
        const char* file;
        const char* damaged;
        const char* field;
    } cases[] = {
        {"Materials.json", "{\"materials\": [", "(file)"},
        {"Materials.json", "{\"materials\": {}}", "materials"},
        {"MaterialInstaller.json", "{\"listName\": 3, \"allProps\": []}", "listName"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.damaged);
        // A fresh copy for each case keeps the damage from adding up, which the count of one
        // relies on.
        AssetsCopy copy;
        WriteBytes((copy.Root() / "materials" / c.file).string(), c.damaged);
        const std::vector<AssetFault> faults = ValidateAssets(copy.Root());
        EXPECT_EQ(faults.size(), 1u) << FaultLines(faults);
        EXPECT_TRUE(Names(faults, {c.file, c.field})) << FaultLines(faults);
    }
}

TEST(AssetValidation, EveryCheckerRunsOnAnEmptyFolder) {
    engine::testing::TempDir empty;
    const std::vector<AssetFault> faults = ValidateAssets(empty.Path());
    // One name for each kind of input, searched for in the joined text of the faults: a checker
    // that stopped the run at its first missing file would leave later names out.
    for (const char* file : {"DataInstaller.json", "levels.json", "Character.gltf", "Lang",
                             "ui_coin.png", "materials"}) {
        EXPECT_NE(FaultLines(faults).find(file), std::string::npos) << file << "\n" << FaultLines(faults);
    }
}

}  // namespace
