// The language files the game ships: each one reads without a fault, every language
// translates the keys the game's code and scene labels use, and no language lacks a key that
// another one has.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "engine/platform/Resources.h"
#include "src/config/ConfigLoader.h"
#include "src/localization/LanguageFile.h"
#include "src/ui/screens/ScreenTextKeys.h"

namespace {

const std::filesystem::path kAssets = std::filesystem::path(FACESCULPT_SOURCE_DIR) / "assets";

// What the tests need from one file: its header fields in file order and its set of keys. The
// translations are dropped, since only keys are compared.
struct ShippedLanguage {
    std::vector<std::string> header;
    std::set<std::string> keys;
};

// Results are keyed by the asset's name, which is how the second test finds "English". The checks
// use EXPECT because ASSERT cannot return from a function with a result, and so one faulty file
// does not keep the rest from being read.
std::map<std::string, ShippedLanguage> ReadShipped() {
    std::map<std::string, ShippedLanguage> languages;
    const engine::Resources resources(kAssets / "Resources");
    for (const engine::TextAsset& file : resources.LoadAllText("Lang")) {
        const LanguageFileParse parse = ParseLanguageFile(file.text);
        EXPECT_EQ(parse.error, "") << file.name;
        EXPECT_THAT(parse.skippedLines, ::testing::IsEmpty()) << file.name;
        ShippedLanguage& language = languages[file.name];
        language.header = parse.header;
        for (const auto& entry : parse.entries) {
            language.keys.insert(entry.first);
        }
    }
    return languages;
}

TEST(ShippedLanguages, HeadersNameACodeASystemLanguageAndAListedFont) {
    const ArtInstaller art = LoadArtInstaller(kAssets / "installers" / "ArtInstaller.json");
    const auto languages = ReadShipped();
    // An empty or misplaced folder would let the loops below pass without checking anything.
    ASSERT_GE(languages.size(), 3u);
    std::set<std::string> codes;
    for (const auto& [file, language] : languages) {
        // The fields are indexed up to 3 below, so a short header has to end the test here. The
        // order is name, code, system language, font index, as in "Deutsch;de;15;1".
        ASSERT_EQ(language.header.size(), 4u) << file;
        EXPECT_TRUE(codes.insert(language.header[1]).second) << file << ": code given twice";
        const std::optional<int> system = ParseHeaderInteger(language.header[2]);
        // A field that is not a number gives no value, so this must stop the test before the
        // dereference.
        ASSERT_TRUE(system) << file;
        EXPECT_TRUE(*system >= 0 && *system < 42) << file;
        const std::optional<int> font = ParseHeaderInteger(language.header[3]);
        ASSERT_TRUE(font) << file;
        // The index points into the font list of the shipped installer data: with two fonts, 1
        // passes and 2 fails.
        EXPECT_TRUE(*font >= 0 && *font < static_cast<int>(art.LanguageFonts.size())) << file;
    }
    EXPECT_TRUE(codes.contains("en")) << "the fallback language is missing";
}

// Only English is held against the keys used in code. Comparing whole key sets with English then
// carries that over to the other languages, and fails on an extra key as well as on a missing one.
TEST(ShippedLanguages, EveryLanguageHasTheGamesKeysAndTheSameKeysAsEnglish) {
    const auto languages = ReadShipped();
    const auto english = languages.find("English");
    // Both loops read through this iterator, so a missing English file has to end the test here.
    ASSERT_NE(english, languages.end());
    for (const char* key : ScreenTextKeys::UsedKeys) {
        EXPECT_TRUE(english->second.keys.contains(key)) << key;
    }
    for (const auto& [file, language] : languages) {
        EXPECT_EQ(language.keys, english->second.keys) << file;
    }
}

}  // namespace
