/*
 * Checks the config loaders on two kinds of input: the JSON files under the source tree's assets
 * folder, and short texts that a test writes to a temporary folder. Level and EightParts build a
 * valid level text, which the failure tests spoil before TempFile puts it on disk for a loader to
 * read by path. Rejected input has to surface as an AssetError, and several tests also pin its
 * message, which starts with the file's path. Files made within one test share a folder, so a file
 * must be loaded before another of the same name is written.
 */
#include "src/config/ConfigLoader.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <set>

#include <gtest/gtest.h>

namespace {

const std::filesystem::path kAssets = std::filesystem::path(FACESCULPT_SOURCE_DIR) / "assets";

// The folder name depends only on the random seed and the test's name, so two TempFiles in one
// test share it, and under the default file name the later text replaces the earlier. Whichever is
// destroyed first removes the folder for both. Build one only inside a running test:
// current_test_info() is null outside.
class TempFile {
public:
    explicit TempFile(const std::string& text, const std::string& name = "asset.json") {
        folder_ = std::filesystem::temp_directory_path() /
                  ("facesculpt-config-" +
                   std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(folder_);
        path_ = folder_ / name;
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before a loader opens it.
        std::ofstream(path_) << text;
    }
    ~TempFile() { std::filesystem::remove_all(folder_); }
    const std::filesystem::path& Path() const { return path_; }
    // Puts a second file beside the first, for lists that name their entries relative to their own
    // folder. The destructor removes it with the folder.
    std::filesystem::path Sibling(const std::string& name, const std::string& text) const {
        std::ofstream(folder_ / name) << text;
        return folder_ / name;
    }

private:
    std::filesystem::path folder_;
    std::filesystem::path path_;
};

// `extra` lands between two members, so it must be empty or hold complete members that each end in
// a comma, such as "colour": 1, with its comma.
std::string Level(const std::string& shapes, const std::string& extra = "") {
    return R"({"character": "Character", )" + extra + R"("blendShapes": )" + shapes + "}";
}

// `firstWidth` is pasted in as raw JSON, so a caller can pass 50.5 or a quoted string to spoil
// just the first entry. By default part 0 is 100 by 100 and the other seven are 0 by 100, with no
// names given.
std::string EightParts(const std::string& firstWidth = "100") {
    std::string shapes = "[";
    for (int i = 0; i < 8; ++i) {
        shapes += std::string(i ? "," : "") + R"({"width": )" + (i ? "0" : firstWidth) +
                  R"(, "height": 100})";
    }
    return shapes + "]";
}

TEST(LevelSO, FreshLevelListsTheEightFacePartsAtZero) {
    LevelSO level;
    ASSERT_EQ(level.BlendShapes().size(), 8u);
    // The order matters as much as the names: the loader checks an entry's name against its
    // position, and ExpectedDrag picks parts by index.
    const char* expected[] = {"Lips",        "LeftEye",  "RightEye", "RightEyeBrow",
                              "LeftEyeBrow", "RightEar", "LeftEar",  "Nouse"};
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(level.BlendShapes()[i].name, expected[i]);
        EXPECT_EQ(level.BlendShapes()[i].width, 0.f);
        EXPECT_EQ(level.BlendShapes()[i].height, 0.f);
    }
    EXPECT_FALSE(level.StandartBlendShape());
}

TEST(Installers, FreshOverridesOverrideNothing) {
    OverridesInstaller overrides;
    EXPECT_TRUE(overrides.Enable);
    EXPECT_EQ(overrides.Coins, -1);
    EXPECT_EQ(overrides.Improvement0Level, -1);
    EXPECT_EQ(overrides.Improvement1Level, -1);
    EXPECT_EQ(overrides.LanguageCode, "system");
}

TEST(ConfigLoader, ShippedAssetsLoad) {
    std::vector<LevelSO> levels = LoadLevelList(kAssets / "levels" / "levels.json");
    // Without this stop an empty list would pass the loop below with nothing checked.
    ASSERT_FALSE(levels.empty());
    int standard = 0;
    for (const LevelSO& level : levels) {
        standard += level.StandartBlendShape();
        const std::string& character = level.CharacterName();
        // "Character" is accepted without a file; another name has to be a file in
        // assets/characters.
        EXPECT_TRUE(character == "Character" ||
                    std::filesystem::is_regular_file(kAssets / "characters" / character))
            << level.Name() << " names " << character;
        // A standard level may use weights between 0 and 100, so the check for the two end values
        // applies to distorted levels only.
        if (level.StandartBlendShape()) {
            continue;
        }
        for (const ConfigureBlendShape& shape : level.BlendShapes()) {
            EXPECT_TRUE(shape.width == 0.f || shape.width == 100.f) << level.Name();
            EXPECT_TRUE(shape.height == 0.f || shape.height == 100.f) << level.Name();
        }
    }
    // Together these two bounds demand at least one standard and at least one distorted level.
    EXPECT_GT(standard, 0);
    EXPECT_LT(standard, static_cast<int>(levels.size()));

    DataInstaller data = LoadDataInstaller(kAssets / "installers" / "DataInstaller.json");
    EXPECT_EQ(data.Nicknames, DefaultNicknames());
    ArtInstaller art = LoadArtInstaller(kAssets / "installers" / "ArtInstaller.json");
    EXPECT_EQ(art.GradientSky.ColorKeys().size(), 2u);
    OverridesInstaller overrides =
        LoadOverridesInstaller(kAssets / "installers" / "OverridesInstaller.json");
    EXPECT_EQ(overrides.LanguageCode, "system");
}

// How far, on average, the player drags the parts with a zone (a pair's second part follows
// its first) from their start shapes to their targets: a standard level starts at 0; a
// distorted one starts a target of 0 at 75 to 100 and a target of 100 at 50 to 70.
float ExpectedDrag(const LevelSO& level) {
    float drag = 0.f;
    // Lips, LeftEye, RightEyeBrow, RightEar and Nouse; parts 2, 4 and 6 are the followers of their
    // pairs and would count the same drag twice.
    for (int part : {0, 1, 3, 5, 7}) {
        const ConfigureBlendShape& shape = level.BlendShapes()[static_cast<size_t>(part)];
        for (float target : {shape.width, shape.height}) {
            // 87.5 is the middle of 75 to 100, and 40 is the way from 60, the middle of 50 to 70,
            // up to 100. The default EightParts gives 600 as a standard level (100 + 5 * 100) and
            // 590 as a distorted one (40 + 4 * 87.5 + 5 * 40).
            drag += level.StandartBlendShape() ? target : (target == 0.f ? 87.5f : 40.f);
        }
    }
    return drag;
}

TEST(ConfigLoader, ShippedLevelsGrowHarder) {
    const std::vector<LevelSO> levels = LoadLevelList(kAssets / "levels" / "levels.json");
    // With an odd count the middle level falls into the second half: 7 levels split into 3 and 4.
    const size_t half = levels.size() / 2;
    float dragFirst = 0.f;
    float dragSecond = 0.f;
    int distortedFirst = 0;
    int distortedSecond = 0;
    for (size_t i = 0; i < levels.size(); ++i) {
        (i < half ? dragFirst : dragSecond) += ExpectedDrag(levels[i]);
        (i < half ? distortedFirst : distortedSecond) += !levels[i].StandartBlendShape();
    }
    EXPECT_LT(dragFirst, dragSecond);
    EXPECT_LT(distortedFirst, distortedSecond);
    // front() and back() need a level to exist, which holds because LoadLevelList throws on an
    // empty list.
    EXPECT_LT(ExpectedDrag(levels.front()), ExpectedDrag(levels.back()));
}

TEST(ConfigLoader, DefaultNicknamesFollowTheirRules) {
    const auto& nicks = DefaultNicknames();
    ASSERT_EQ(nicks.size(), 107u);
    // The set drops repeats, so an equal size proves that no nickname occurs twice.
    std::set<std::string> distinct(nicks.begin(), nicks.end());
    EXPECT_EQ(distinct.size(), 107u);
    int withDigits = 0, allCapitals = 0;
    for (const std::string& nick : nicks) {
        EXPECT_GE(nick.size(), 4u) << nick;
        EXPECT_LE(nick.size(), 16u) << nick;
        // Each test yields a bool that adds 0 or 1. A digit is not upper case, so a name that
        // contains one never counts as all capitals.
        withDigits += std::any_of(nick.begin(), nick.end(), ::isdigit);
        allCapitals += std::all_of(nick.begin(), nick.end(), ::isupper);
    }
    EXPECT_EQ(withDigits, 5);
    EXPECT_EQ(allCapitals, 2);
}

TEST(ConfigLoader, LevelFieldsAreRead) {
    TempFile file(Level(EightParts(), R"("name": "Hard", "standartBlendShapes": true, )"));
    LevelSO level = LoadLevel(file.Path());
    EXPECT_EQ(level.Name(), "Hard");
    EXPECT_TRUE(level.StandartBlendShape());
    EXPECT_EQ(level.BlendShapes()[0].width, 100.f);
    EXPECT_EQ(level.BlendShapes()[0].name, "Lips");  // the default name when none is given
    EXPECT_EQ(level.BlendShapes()[7].height, 100.f);
}

TEST(ConfigLoader, BadDataNamesTheFileTheFieldAndTheValue) {
    struct Case {
        std::string text;
        std::string expected;  // part of the error message after the file name
    };
    // Some cases also fix which error wins: an empty character is reported before the empty shape
    // list, a wrong entry count before a wrong name, and 250 as out of range before the rule of 0
    // or 100. The last two cases cut up the EightParts text: one drops the closing bracket to
    // append a ninth entry, the other keeps everything from the comma after the first entry and
    // puts "Mouth" in front.
    const Case cases[] = {
        {"{", "not valid JSON"},
        {Level(EightParts(R"("wide")")), R"(blendShapes[0].width: expected a number, got "wide")"},
        {Level("[]"), "blendShapes: expected an entry for each of the 8 face parts"},
        {R"({"blendShapes": [], "character": ""})", "character: expected the name"},
        {Level(EightParts(), R"("colour": 1, )"), "colour: unknown field"},
        {R"({"character": "C"})", "blendShapes: missing"},
        {Level(EightParts(), R"("standartBlendShapes": "yes", )"),
         R"(standartBlendShapes: expected true or false, got "yes")"},
        // Weights 0 to 100, and only 0 or 100 where the target picks the start's range.
        {Level(EightParts("250")),
         "blendShapes[0].width: expected a weight from 0 to 100, got 250"},
        {Level(EightParts("-5"), R"("standartBlendShapes": true, )"),
         "blendShapes[0].width: expected a weight from 0 to 100, got -5"},
        {Level(EightParts("50.5")),
         "blendShapes[0].width: expected 0 or 100, as standartBlendShapes is false, got 50.5"},
        // Exactly the eight face parts, by the names of the face-part numbering.
        {Level(R"([{"name": "Mouth", "width": 0, "height": 0}])"),
         "blendShapes: expected an entry for each of the 8 face parts"},
        {Level(EightParts().substr(0, EightParts().size() - 1) + R"(, {"width": 0, "height": 0}])"),
         "blendShapes: expected an entry for each of the 8 face parts"},
        {Level("[" + std::string(R"({"name": "Mouth", "width": 0, "height": 0})") +
               EightParts().substr(EightParts().find("},") + 1)),
         R"(blendShapes[0].name: expected "Lips", the name of face part 0, got "Mouth")"},
    };
    for (const Case& c : cases) {
        // Declared outside the try block so that the handler can still compare the message with
        // the path.
        TempFile file(c.text);
        try {
            LoadLevel(file.Path());
            // Records a failure without leaving the loop, so the remaining cases still run.
            ADD_FAILURE() << "no error for " << c.text;
        } catch (const AssetError& error) {
            std::string message = error.what();
            // rfind with start 0 can match only at the beginning, so this checks that the message
            // starts with the path.
            EXPECT_EQ(message.rfind(file.Path().string() + ": ", 0), 0u) << message;
            EXPECT_NE(message.find(c.expected), std::string::npos) << message;
        }
    }
}

TEST(ConfigLoader, LevelListRefusesPathsOutsideItsFolderAndEmptyLists) {
    TempFile list(R"({"levels": ["../secret.json"]})", "levels.json");
    EXPECT_THROW(LoadLevelList(list.Path()), AssetError);
    // Overwrites the first list, as both have the same path; that one has already been loaded.
    TempFile empty(R"({"levels": []})", "levels.json");
    EXPECT_THROW(LoadLevelList(empty.Path()), AssetError);
    EXPECT_THROW(LoadLevelList(list.Path().parent_path() / "missing.json"), AssetError);
}

TEST(ConfigLoader, LevelListEntriesMustExist) {
    TempFile list(R"({"levels": ["Level1.json", "Level9.json"]})", "levels.json");
    // Only Level1.json is written, so the error has to point at index 1, counted from 0.
    list.Sibling("Level1.json", Level(EightParts()));
    try {
        LoadLevelList(list.Path());
        ADD_FAILURE() << "a missing level was accepted";
    } catch (const AssetError& error) {
        EXPECT_EQ(std::string(error.what()),
                  list.Path().string() +
                      R"(: levels[1]: expected a level file that exists in the list's folder, )"
                      R"(got "Level9.json")");
    }
}

TEST(ConfigLoader, OverrideCountsAreMinusOneOrFromZero) {
    for (const char* field : {"Coins", "Improvement0Level", "Improvement1Level"}) {
        TempFile bad(std::string(R"({")") + field + R"(": -5})");
        try {
            LoadOverridesInstaller(bad.Path());
            ADD_FAILURE() << field << " -5 was accepted";
        } catch (const AssetError& error) {
            EXPECT_NE(std::string(error.what())
                          .find(std::string(field) + ": expected -1 (no override) or a count "
                                                     "from 0, got -5"),
                      std::string::npos)
                << error.what();
        }
        // Takes the place of the -5 file, which is no longer needed. -1 is the one negative value
        // that must load.
        TempFile none(std::string(R"({")") + field + R"(": -1})");
        EXPECT_NO_THROW(LoadOverridesInstaller(none.Path()));
    }
}

TEST(ConfigLoader, InstallerFieldsKeepTheirDefaultsWhenAbsent) {
    TempFile file(R"({"Coins": 250, "LanguageCode": "de"})");
    OverridesInstaller overrides = LoadOverridesInstaller(file.Path());
    EXPECT_EQ(overrides.Coins, 250);
    EXPECT_EQ(overrides.LanguageCode, "de");
    EXPECT_TRUE(overrides.Enable);
    EXPECT_EQ(overrides.Improvement0Level, -1);

    // A fraction, 2^64 - 1, one below the smallest 32-bit int, and a number too large for a
    // double: each must be refused rather than rounded, wrapped or clamped.
    for (const char* bad : {R"({"Coins": 2.5})", R"({"Coins": 18446744073709551615})",
                            R"({"Coins": -2147483649})", R"({"Coins": 1e999})"}) {
        // Shares its path with the outer `file`, and its destructor deletes the folder, so the
        // outer one has to be loaded before this loop.
        TempFile file(bad);
        EXPECT_THROW(LoadOverridesInstaller(file.Path()), AssetError) << bad;
    }
    TempFile gradient(R"({"GradientSky": {"colorKeys": [{"color": [2, 0, 0], "time": 0}]}})");
    EXPECT_THROW(LoadArtInstaller(gradient.Path()), AssetError);
}

}  // namespace
