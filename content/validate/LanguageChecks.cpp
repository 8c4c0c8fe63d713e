#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "content/validate/AssetCheckers.h"
#include "content/validate/AssetValidation.h"
#include "engine/platform/Resources.h"
#include "engine/ui/FontFile.h"
#include "src/localization/LanguageFile.h"

namespace {

constexpr char kEnglishCode[] = "en";

struct CheckedLanguage {
    std::string name;
    std::string code;
    std::string file;  // the first file of the language, where its missing keys are reported
    LanguageDictionary entries;
};

// One file as the language manager registers it: a new language, or more keys for one
// already read.
void CheckFile(AssetValidation& run, const engine::TextAsset& asset, size_t fontCount,
               std::vector<CheckedLanguage>& languages) {
    const std::string& file = asset.path;
    LanguageFileParse parse = ParseLanguageFile(asset.text);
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
    if (known != languages.end()) {
        for (const auto& [key, value] : parse.entries) {
            if (known->entries.contains(key)) {
                run.Add(file, key,
                        "already in language \"" + known->name + "\" (" + known->file + ")");
            }
        }
        known->entries.merge(parse.entries);
        return;
    }
    if (const std::string error = NewLanguageHeaderError(parse.header, fontCount); !error.empty()) {
        run.Add(file, "line 1", error + "; the game skips this file");
        return;
    }
    languages.push_back({parse.header[0], parse.header[1], file, std::move(parse.entries)});
}

// A font whose file is missing shows its language in the default font instead.
void CheckFonts(AssetValidation& run, const std::vector<std::string>& fonts) {
    const std::filesystem::path art = run.Root() / "installers" / "ArtInstaller.json";
    for (size_t i = 0; i < fonts.size(); ++i) {
        const std::filesystem::path file =
            engine::FontFiles::Resolve(run.Root() / "Resources", LanguageFontPath(fonts[i]));
        std::error_code error;
        if (!std::filesystem::is_regular_file(file, error)) {
            run.Add(art, "LanguageFonts[" + std::to_string(i) + "]",
                    "no font file " + file.string() + "; its languages show the default font");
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
    for (const engine::TextAsset& asset : engine::Resources(folder).LoadAllText("")) {
        CheckFile(run, asset, fontCount, languages);
    }
    const auto english =
        std::find_if(languages.begin(), languages.end(),
                     [](const CheckedLanguage& l) { return l.code == kEnglishCode; });
    if (english == languages.end()) {
        run.Add(folder, "(folder)",
                "no language has the code \"en\", the one all others fall back to");
        return;
    }
    std::vector<std::string> keys;
    for (const auto& [key, value] : english->entries) {
        keys.push_back(key);
    }
    std::sort(keys.begin(), keys.end());
    for (const CheckedLanguage& language : languages) {
        for (const std::string& key : keys) {
            if (!language.entries.contains(key)) {
                run.Add(language.file, key, "missing; English (" + english->file + ") has it");
            }
        }
    }
}
