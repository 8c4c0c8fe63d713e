/*
 * Checks the language files and the fonts they use. CheckLanguages first probes the fonts of the
 * art installer, then reads every text file into a list of languages, merging files that name the
 * same one. Only when all are read does it test each language's texts against its font and compare
 * keys with English, because a later file may still add keys. Checks that need the art installer
 * are left out when it does not load.
 */
#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "content/validate/AssetCheckers.h"
#include "content/validate/AssetValidation.h"
#include "engine/platform/Resources.h"
#include "engine/ui/FontFile.h"
#include "engine/ui/gl/FontProbe.h"
#include "src/localization/LanguageFile.h"
#include "src/ui/screens/ScreenTextKeys.h"

namespace {

constexpr char kEnglishCode[] = "en";

struct CheckedLanguage {
    std::string name;
    std::string code;
    std::string font;  // the header's font index, as written
    std::string file;  // the first file of the language, where its missing keys are reported
    LanguageDictionary entries;
};

// One file as the language manager registers it: a new language, or more keys for one
// already read.
void CheckFile(AssetValidation& run, const engine::TextAsset& asset, size_t fontCount,
               std::vector<CheckedLanguage>& languages) {
    const std::string& file = asset.path;
    LanguageFileParse parse = ParseLanguageFile(asset.text);
    // Line faults are reported before the whole-file error, so a file that is then given up still
    // lists them.
    for (const int line : parse.repairedLines) {
        run.Add(file, "line " + std::to_string(line), "holds bytes that are not UTF-8");
    }
    for (const int line : parse.skippedLines) {
        run.Add(file, "line " + std::to_string(line), "is not key=value");
    }
    if (!parse.error.empty()) {
        run.Add(file, "(file)", parse.error + "; the game skips this file");
        return;
    }
    if (parse.header.empty()) {
        run.Add(file, "line 1", "the header has no language name");
        return;
    }
    const auto known =
        std::find_if(languages.begin(), languages.end(),
                     [&](const CheckedLanguage& l) { return l.name == parse.header[0]; });
    // A further file of a known language only adds keys: its remaining header fields are not
    // looked at, and the language keeps the file name of its first file.
    if (known != languages.end()) {
        for (const auto& [key, value] : parse.entries) {
            if (known->entries.contains(key)) {
                run.Add(file, key,
                        "already in language \"" + known->name + "\" (" + known->file + ")");
            }
        }
        // The merge moves over only keys that are not there yet, so for a repeated key the value
        // read first stays.
        known->entries.merge(parse.entries);
        return;
    }
    if (const std::string error = NewLanguageHeaderError(parse.header, fontCount); !error.empty()) {
        run.Add(file, "line 1", error + "; the game skips this file");
        return;
    }
    // Reads the header up to index 3, so this must stay behind the header check above.
    languages.push_back(
        {parse.header[0], parse.header[1], parse.header[3], file, std::move(parse.entries)});
}

std::filesystem::path FontFile(const AssetValidation& run, const std::string& font) {
    return engine::FontFiles::Resolve(run.Root() / "Resources", LanguageFontPath(font));
}

// Every font must load; a font whose file is missing shows its languages in the default font
// instead.
void CheckFonts(AssetValidation& run, const std::vector<std::string>& fonts) {
    const std::filesystem::path art = run.Root() / "installers" / "ArtInstaller.json";
    for (size_t i = 0; i < fonts.size(); ++i) {
        const std::string field = "LanguageFonts[" + std::to_string(i) + "]";
        const std::filesystem::path file = FontFile(run, fonts[i]);
        // With an error code the file test does not throw; a path that cannot be examined counts
        // as a missing font.
        std::error_code error;
        if (!std::filesystem::is_regular_file(file, error)) {
            run.Add(art, field,
                    "no font file " + file.string() + "; its languages show the default font");
        } else if (const auto faults = engine::ProbeFont(file, ""); !faults.empty()) {
            // Probed with no text, this asks only whether the font is usable, and the first fault
            // is enough to say so.
            run.Add(art, field, file.string() + " " + faults[0]);
        }
    }
}

// Each language's own texts, its name included, rendered in the font its header names.
void CheckLanguageFont(AssetValidation& run, const CheckedLanguage& language,
                       const std::vector<std::string>& fonts) {
    const std::optional<int> index = ParseHeaderInteger(language.font);
    // With three fonts, indexes 0 to 2 go on, while "3", "-1" or a text that is no integer stop
    // here.
    if (!index || *index < 0 || static_cast<size_t>(*index) >= fonts.size()) {
        return;  // reported with the header
    }
    const std::filesystem::path file = FontFile(run, fonts[static_cast<size_t>(*index)]);
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error) || !engine::ProbeFont(file, "").empty()) {
        return;  // reported with the fonts
    }
    // All values are joined so that the font is probed once per language; keys are left out.
    std::string text = language.name;
    for (const auto& [key, value] : language.entries) {
        text += value;
    }
    for (const std::string& fault : engine::ProbeFont(file, text)) {
        run.Add(language.file, "(texts)", "its font " + file.string() + " " + fault);
    }
}

// English is what every language falls back to: it must hold every key the game asks for.
void CheckEnglishHasUsedKeys(AssetValidation& run, const CheckedLanguage& english) {
    // A used key that English lacks is reported only here, since the later comparison starts from
    // the keys English has.
    for (const char* key : ScreenTextKeys::UsedKeys) {
        if (!english.entries.contains(key)) {
            run.Add(english.file, key, "missing; the game shows this text");
        }
    }
}

}  // namespace

void CheckLanguages(AssetValidation& run) {
    if (run.Art()) {
        CheckFonts(run, run.Art()->LanguageFonts);
    }
    const std::filesystem::path folder = run.Root() / "Resources" / "Lang";
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error)) {
        run.Add(folder, "(folder)", "missing: the game reads its language files here");
        return;
    }
    // Without the art installer the font indexes cannot be checked; its fault is reported.
    const size_t fontCount = run.Art() ? FontIndexLimit(run.Art()->LanguageFonts) : SIZE_MAX;
    std::vector<CheckedLanguage> languages;
    std::vector<engine::TextReadFailure> unread;
    // The order in which the files are loaded decides which one counts as a language's first. The
    // call also fills the list of unreadable files, which is reported after the loop.
    for (const engine::TextAsset& asset : engine::Resources(folder).LoadAllText("", &unread)) {
        CheckFile(run, asset, fontCount, languages);
    }
    for (const engine::TextReadFailure& failure : unread) {
        run.Add(failure.path, "(file)",
                "cannot be read: " + failure.reason + "; the game skips this file");
    }
    if (run.Art()) {
        for (const CheckedLanguage& language : languages) {
            CheckLanguageFont(run, language, run.Art()->LanguageFonts);
        }
    }
    const auto english =
        std::find_if(languages.begin(), languages.end(),
                     [](const CheckedLanguage& l) { return l.code == kEnglishCode; });
    if (english == languages.end()) {
        run.Add(folder, "(folder)",
                "no language has the code \"en\", the one all others fall back to");
        // Without English there is nothing to compare with, so one fault stands for all the key
        // checks below.
        return;
    }
    CheckEnglishHasUsedKeys(run, *english);
    std::vector<std::string> keys;
    for (const auto& [key, value] : english->entries) {
        keys.push_back(key);
    }
    // Sorted so that the missing keys are listed alphabetically, whatever order the dictionary
    // yields.
    std::sort(keys.begin(), keys.end());
    // If English holds a, b and c and another language a and c, one fault is added for b. English
    // passes through the loop too and adds nothing, while a key that only another language has
    // goes unmentioned.
    for (const CheckedLanguage& language : languages) {
        for (const std::string& key : keys) {
            if (!language.entries.contains(key)) {
                run.Add(language.file, key, "missing; English (" + english->file + ") has it");
            }
        }
    }
}
