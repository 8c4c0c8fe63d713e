/*
 * Runs LanguageManager against language files written to a resource folder and checks which
 * language becomes current, what GetValue returns and what is logged. A test writes its files,
 * sets the device locale if it matters and then calls Load; this order is needed because files are
 * read and the language is chosen during loading. Later changes go through SetLanguage or
 * ReloadLanguageFiles on the loaded manager. Loading skips a damaged file and goes on, while a
 * reload with a damaged file changes nothing.
 */
#include "src/localization/LanguageManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "tests/localization/LanguageScene.h"
#include "tests/support/LogCapture.h"

namespace {

using engine::LogType;
using engine::testing::LogCapture;
using localization_testing::kEnglish;
using localization_testing::kGerman;
using localization_testing::kSpanish;
using localization_testing::LanguageScene;
using localization_testing::ScopedLocale;

class LanguageManagerTest : public LanguageScene {
protected:
    // The prefixes a, b and c fix the reading order, so Languages() holds English, German and
    // Spanish at 0, 1 and 2.
    void WriteThree() {
        WriteLang("a_English.txt", kEnglish);
        WriteLang("b_German.txt", kGerman);
        WriteLang("c_Spanish.txt", kSpanish);
    }
};

// The device locale decides only when languageCode is exactly "system"; otherwise the code is
// compared with the one in each file's header.
struct ChoiceCase {
    const char* name;
    const char* languageCode;  // of the overrides asset
    const char* deviceLocale;
    const char* expected;
};

class LanguageChoice : public LanguageManagerTest,
                       public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(LanguageChoice, PicksByDeviceOrCodeWithEnglishAsFallback) {
    WriteThree();
    // Has to be in place before Load, which reads the device's language while choosing.
    const ScopedLocale locale(GetParam().deviceLocale);
    const LanguageManager& manager = Load(GetParam().languageCode);
    EXPECT_EQ(CurrentName(manager), GetParam().expected);
}

// Region and encoding do not matter: es_MX picks Spanish just as de_DE.UTF-8 picks German. A code
// that no file has goes straight to English and not to the device's language, so "fr" on a German
// device gives English.
INSTANTIATE_TEST_SUITE_P(
    Choices, LanguageChoice,
    ::testing::Values(ChoiceCase{"SystemGerman", "system", "de_DE.UTF-8", "Deutsch"},
                      ChoiceCase{"SystemSpanish", "system", "es_MX", "Español"},
                      ChoiceCase{"SystemUnnamedFallsBack", "system", "ja_JP.UTF-8", "English"},
                      ChoiceCase{"SystemUnknownFallsBack", "system", "C", "English"},
                      ChoiceCase{"CodeBeatsDevice", "es", "de_DE", "Español"},
                      ChoiceCase{"UnknownCodeFallsBack", "fr", "de_DE", "English"},
                      // Exact comparison: "System" is a code, not the device switch.
                      ChoiceCase{"CodeIsCaseSensitive", "System", "de_DE", "English"},
                      ChoiceCase{"CodeOfWrongCase", "DE", "es_ES", "English"}),
    [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

// Japanese matches no file, and the fallback looks for the code "en", which is missing too. The
// German file is not taken as a last resort, and GetValue hands back the key itself.
TEST_F(LanguageManagerTest, WithoutEnglishNoLanguageIsCurrentAndKeysComeBack) {
    WriteLang("German.txt", kGerman);
    const ScopedLocale locale("ja_JP");
    LogCapture log;
    const LanguageManager& manager = Load("system");
    EXPECT_EQ(CurrentName(manager), "none");
    EXPECT_EQ(manager.GetValue("ui.level"), "ui.level");
    EXPECT_TRUE(log.Contains(LogType::Warning, "none has the code \"en\""));
}

TEST_F(LanguageManagerTest, SetLanguageTellsObserversAndRefusesUnknownLanguages) {
    WriteThree();
    LanguageManager& manager = Load("en");
    EXPECT_EQ(manager.GetValue("greeting"), "Hello");

    int notified = 0;
    // Subscribing does not call the observer by itself, and a refused change does not either. The
    // one successful SetLanguage below therefore leaves the count at 1.
    manager.CurrentLanguage.Subscribe([&notified] { ++notified; });
    EXPECT_TRUE(manager.SetLanguage([](const auto& l) { return l.Code == "de"; }));
    EXPECT_EQ(manager.GetValue("greeting"), "Hallo");
    // When no language satisfies the predicate the call returns false and the current language
    // stays as it was.
    EXPECT_FALSE(manager.SetLanguage([](const auto& l) { return l.Code == "fr"; }));
    EXPECT_EQ(CurrentName(manager), "Deutsch");
    EXPECT_EQ(notified, 1);

    // No fallback to another language for a key the current one lacks.
    EXPECT_EQ(manager.GetValue("missing.key"), "missing.key");
}

// Files belong together by the name in their header, not by their file name. The first one read
// sets code, system language and font; later ones only add entries.
TEST_F(LanguageManagerTest, FilesOfOneNameFormOneLanguage) {
    WriteLang("English.txt", kEnglish);
    // The second file's code, number and font index are not read, not even checked.
    WriteLang("English_more.txt", "English;xx;nonsense;99\nui.win0=Great!\n");
    WriteLang("German.txt", kGerman);
    const LanguageManager& manager = Load("en");
    ASSERT_EQ(manager.Languages().size(), 2u);
    const LanguageManager::Language& english = *manager.Languages()[0];
    EXPECT_EQ(english.Code, "en");
    EXPECT_EQ(english.System, engine::SystemLanguage::English);
    EXPECT_EQ(english.Font->name, "DejaVuSans");
    // Two entries from the first file and ui.win0 from the second.
    EXPECT_EQ(english.Dictionary.size(), 3u);
    EXPECT_EQ(manager.GetValue("ui.win0"), "Great!");
    EXPECT_EQ(manager.Languages()[1]->Name, "Deutsch");
}

TEST_F(LanguageManagerTest, EachLanguageTakesTheFontItsHeaderNames) {
    WriteThree();
    // The last header field is an index into this list: 0 gives DejaVuSans, 1 gives DejaVuSerif.
    const LanguageManager& manager = Load("en", {"DejaVuSans", "DejaVuSerif"});
    const auto& languages = manager.Languages();
    ASSERT_EQ(languages.size(), 3u);
    EXPECT_EQ(languages[0]->Font->name, "DejaVuSans");
    EXPECT_EQ(languages[0]->Font->path, "Fonts/DejaVuSans.ttf");
    EXPECT_EQ(languages[1]->Font->name, "DejaVuSerif");
    // One font asset per list entry, shared by the languages that name it.
    EXPECT_EQ(languages[1]->Font, languages[2]->Font);
}

// An empty font list is treated differently from an index outside a filled one: the German header
// asks for font 1, yet the file loads with a null Font. The single warning covers all three
// languages.
TEST_F(LanguageManagerTest, WithoutLanguageFontsEveryLanguageLoadsInTheDefaultFont) {
    WriteThree();
    LogCapture log;
    const LanguageManager& manager = Load("de", {});
    ASSERT_EQ(manager.Languages().size(), 3u);
    for (const auto& language : manager.Languages()) {
        EXPECT_EQ(language->Font, nullptr) << language->Name;
    }
    EXPECT_EQ(manager.GetValue("greeting"), "Hallo");  // the texts, not their keys
    EXPECT_EQ(log.Count(LogType::Error), 0);
    EXPECT_EQ(log.Count(LogType::Warning), 1);
    EXPECT_TRUE(log.Contains(LogType::Warning,
                             "LanguageFonts is empty; every language uses the "
                             "default font"));
}

TEST_F(LanguageManagerTest, SkippedEntryIsLoggedWithTheFileAndReadingGoesOn) {
    WriteLang("English.txt", "English;en;10;0\nui.level=Level\nbroken line\n=x\nok=1\n");
    LogCapture log;
    const LanguageManager& manager = Load("en");
    EXPECT_TRUE(log.Contains(LogType::Warning, "Lang/English.txt\": line 3 is not key=value"));
    EXPECT_TRUE(log.Contains(LogType::Warning, "Lang/English.txt\": line 4 is not key=value"));
    EXPECT_EQ(log.Count(LogType::Error), 0);
    EXPECT_EQ(manager.GetValue("ok"), "1");
}

// The broken file is placed between two good ones, so a case shows both that earlier languages
// survive and that later files are still reached.
struct LoadingErrorCase {
    const char* name;
    const char* brokenFile;  // read second, between English and Spanish
    const char* message;     // part of the logged error
};

class LoadingError : public LanguageManagerTest,
                     public ::testing::WithParamInterface<LoadingErrorCase> {};

// Only the damaged file is skipped, named by its path: the files after it are read and the
// language is chosen among those that loaded.
TEST_P(LoadingError, SkipsOnlyThatFileAndNamesItsPath) {
    WriteLang("a_English.txt", kEnglish);
    WriteLang("b_Broken.txt", GetParam().brokenFile);
    WriteLang("c_Spanish.txt", kSpanish);
    LogCapture log;
    // Asks for Spanish, whose file comes after the broken one: it can become current only if
    // reading went on past the error.
    const LanguageManager& manager = Load("es");
    const std::string path =
        (std::filesystem::path(engine::GetResources().Root()) / "Lang" / "b_Broken.txt").string();
    // Path and message have to be in the same log entry. Two separate Contains calls would also
    // pass if they came from different entries.
    const bool named = std::any_of(log.entries.begin(), log.entries.end(), [&path](const auto& e) {
        return e.type == LogType::Error &&
               e.message.starts_with("Language file \"" + path + "\": ") &&
               e.message.find(GetParam().message) != std::string::npos;
    });
    EXPECT_TRUE(named) << (log.entries.empty() ? "nothing logged" : log.entries.back().message);
    // Exactly one error: skipping the file must not cause further ones.
    EXPECT_EQ(log.Count(LogType::Error), 1);
    EXPECT_EQ(CurrentName(manager), "Español");
    EXPECT_EQ(manager.GetValue("ui.level"), "Nivel");
    ASSERT_EQ(manager.Languages().size(), 2u);
    // Matters for the key repeated across files: the value read first stays "Level" and is not
    // replaced by "Again".
    EXPECT_EQ(*manager.Languages()[0]->Find("ui.level"), "Level");
}

// In ";;;" no field is left after empty ones are dropped, so the name is missing. A header with
// only a name is an error for a new language such as "Deutsch", but "English" is already loaded
// and needs no more, so that case gets as far as the repeated key. With two fonts the valid
// indexes are 0 and 1, so 2 and -1 both fail.
INSTANTIATE_TEST_SUITE_P(
    Faults, LoadingError,
    ::testing::Values(
        LoadingErrorCase{"KeyRepeatedInFile", "Deutsch;de;15;0\na=1\na=2\n", "key \"a\" repeated"},
        LoadingErrorCase{"KeyRepeatedAcrossFiles", "English\nui.level=Again\n",
                         "key \"ui.level\" is already in language \"English\""},
        LoadingErrorCase{"HeaderWithoutCode", "Deutsch\na=1\n", "found 1 field(s)"},
        LoadingErrorCase{"HeaderWithoutFont", "Deutsch;de;15\na=1\n", "found 3 field(s)"},
        LoadingErrorCase{"HeaderWithoutName", ";;;\na=1\n", "no language name"},
        LoadingErrorCase{"SystemNotANumber", "Deutsch;de;German;0\n",
                         "system-language number \"German\" is not a decimal integer"},
        LoadingErrorCase{"FontNotANumber", "Deutsch;de;15;0.5\n",
                         "font index \"0.5\" is not a decimal integer"},
        LoadingErrorCase{"FontOutsideList", "Deutsch;de;15;2\n",
                         "font index 2 is outside LanguageFonts (2 font(s))"},
        LoadingErrorCase{"NegativeFont", "Deutsch;de;15;-1\n", "font index -1 is outside"},
        LoadingErrorCase{"NothingLeft", "# only a comment\n\n", "no line left"}),
    [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

// A stray byte costs one character, not the language: the rest of the file still counts.
TEST_F(LanguageManagerTest, BytesThatAreNotUtf8AreReadAsReplacementsAndReported) {
    WriteLang("English.txt", kEnglish);
    // FC cannot start a character, and DF needs a continuation byte but is followed by a space, so
    // each becomes one U+FFFD. The rest of the line and the other entry are kept.
    WriteLang("German.txt", "Deutsch;de;15;0\nui.level=Stufe\ngreeting=Gr\xFC\xDF dich\n");
    LogCapture log;
    const LanguageManager& manager = Load("de");
    EXPECT_EQ(CurrentName(manager), "Deutsch");
    EXPECT_EQ(manager.GetValue("ui.level"), "Stufe");
    EXPECT_EQ(manager.GetValue("greeting"), "Gr\xEF\xBF\xBD\xEF\xBF\xBD dich");
    EXPECT_TRUE(
        log.Contains(LogType::Warning, "Lang/German.txt\": line 3 holds bytes that are not UTF-8"));
    EXPECT_EQ(log.Count(LogType::Error), 0);
}

// The device's language is damaged: English, which loaded, is taken instead.
TEST_F(LanguageManagerTest, ADamagedChosenLanguageFallsBackToEnglish) {
    WriteLang("English.txt", kEnglish);
    // The repeated key drops the whole file, so no language matches the Spanish device when the
    // choice is made.
    WriteLang("Spanish.txt", "Español;es;34;0\na=1\na=2\n");
    const ScopedLocale spanish("es_ES.UTF-8");
    LogCapture log;
    const LanguageManager& manager = Load("system");
    EXPECT_EQ(CurrentName(manager), "English");
    EXPECT_EQ(manager.GetValue("greeting"), "Hello");
    EXPECT_TRUE(log.Contains(LogType::Error, "Lang/Spanish.txt\": line 3: key \"a\" repeated"));
}

// A missing folder is no error: the manager ends up with an empty list and answers each lookup
// with the key.
TEST_F(LanguageManagerTest, MissingFolderLeavesNoLanguageAndKeysComeBack) {
    std::filesystem::remove_all(std::filesystem::path(engine::GetResources().Root()) / "Lang");
    LogCapture log;
    const LanguageManager& manager = Load("system");
    EXPECT_TRUE(manager.Languages().empty());
    EXPECT_EQ(manager.GetValue("ui.level"), "ui.level");
    EXPECT_TRUE(log.Contains(LogType::Warning, "\"Lang\" does not exist"));
}

TEST_F(LanguageManagerTest, EveryReloadReadsTheFilesAgain) {
    WriteLang("English.txt", kEnglish);
    // This first load reads the old text. If anything of it were kept for later loads, the second
    // Load would not return "Round".
    Load("en");
    WriteLang("English.txt", "English;en;10;0\nui.level=Round\n");
    const LanguageManager& reloaded = Load("en");
    EXPECT_EQ(reloaded.GetValue("ui.level"), "Round");
}

// Files as a reload hands them over: named and placed as the resource folder reads them.
std::vector<engine::TextAsset> LangFiles(std::vector<std::pair<std::string, std::string>> files) {
    std::vector<engine::TextAsset> assets;
    for (auto& [name, text] : files) {
        // The text is moved, but the name is copied because it is used again for the path.
        // Initialisers in braces run from left to right, so moving the name first would leave the
        // path without it.
        assets.push_back({name, std::move(text), "Lang/" + name + ".txt"});
    }
    return assets;
}

TEST_F(LanguageManagerTest, ReloadShowsTheNewTextsAtOnceInTheSameLanguage) {
    WriteThree();
    LanguageManager& manager = Load("en");
    // German is chosen by hand although loading asked for "en". The reload must keep this choice
    // and not go back to the configured code.
    ASSERT_TRUE(manager.SetLanguage([](const auto& l) { return l.Code == "de"; }));
    // Subscribed after the switch to German, so only the reload is counted.
    int notified = 0;
    manager.CurrentLanguage.Subscribe([&notified] { ++notified; });

    // An empty string means success. The handed files replace the whole set, so a language without
    // a file in it disappears.
    EXPECT_EQ(manager.ReloadLanguageFiles(LangFiles(
                  {{"English", kEnglish}, {"German", "Deutsch;de;15;1\ngreeting=Servus\n"}})),
              "");
    EXPECT_EQ(CurrentName(manager), "Deutsch") << "the player's choice stays";
    EXPECT_EQ(manager.GetValue("greeting"), "Servus");
    EXPECT_EQ(manager.Languages().size(), 2u) << "Spanish went with its file";
    // Observers are told although the language is still German, because its texts have changed and
    // whatever shows them must be refreshed.
    EXPECT_EQ(notified, 1);

    // The current language's file is gone: chosen again as at set-up.
    EXPECT_EQ(manager.ReloadLanguageFiles(LangFiles({{"English", kEnglish}})), "");
    EXPECT_EQ(CurrentName(manager), "English");
}

// A reload takes all files or none. The English file handed over is valid, but because the German
// one repeats a key, all three old languages and their texts stay, Spanish included.
TEST_F(LanguageManagerTest, DamagedReloadKeepsEveryLanguageAndNamesTheFile) {
    WriteThree();
    LanguageManager& manager = Load("de");
    LogCapture log;
    // The problem comes back as the return value and is not logged, unlike in loading, so the
    // caller has to look at the string.
    const std::string error = manager.ReloadLanguageFiles(
        LangFiles({{"English", kEnglish}, {"German", "Deutsch;de;15;1\na=1\na=2\n"}}));
    EXPECT_NE(error.find("Lang/German.txt\": line 3: key \"a\" repeated"), std::string::npos)
        << error;
    EXPECT_EQ(manager.Languages().size(), 3u);
    EXPECT_EQ(manager.GetValue("greeting"), "Hallo");
    EXPECT_EQ(log.Count(LogType::Error), 0) << "the caller reports it";
}

// The callback given to Load runs once the manager exists but before it reads any files, which is
// the moment when SetLanguageFiles can still replace the folder. English is in the folder but not
// among the handed files, so German is the only language.
TEST_F(LanguageManagerTest, HandedFilesAreReadInsteadOfTheFolder) {
    WriteLang("English.txt", kEnglish);
    const LanguageManager& manager = Load("de", {"DejaVuSans", "DejaVuSerif"}, [] {
        engine::FindObjectOfType<LanguageManager>()->SetLanguageFiles(
            LangFiles({{"German", kGerman}}));
    });
    EXPECT_EQ(CurrentName(manager), "Deutsch");
    EXPECT_EQ(manager.Languages().size(), 1u);
}

}  // namespace
