/*
 * Builds languages from text files and publishes one of them as current. AwakeSingletone makes the
 * fonts first, because registering a file picks its font by index, then registers the files and
 * chooses a language. Every successful choice goes through SetLanguage(LanguageRef), which informs
 * UiSceneTexts before the observers of CurrentLanguage. Languages are shared as const objects:
 * merging a file or reloading puts new objects in the list, so whoever holds an old reference
 * keeps an unchanged language.
 */
#include "src/localization/LanguageManager.h"

#include <optional>
#include <string>

#include "engine/core/Engine.h"
#include "engine/log/Debug.h"
#include "engine/ui/UiSceneTexts.h"

namespace {

constexpr char kFolder[] = "Lang";
constexpr char kDefaultCode[] = "en";
constexpr char kSystemCode[] = "system";
constexpr size_t kReservedListeners = 64;

// Fonts are named in the art asset and live under Resources/Fonts as TrueType files.
engine::FontRef FontNamed(const std::string& name) {
    return engine::MakeFont(name, LanguageFontPath(name));
}

std::string Quoted(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

}  // namespace

// The pointer aims into Dictionary, so it is valid only while the Language is kept alive.
const std::string* LanguageManager::Language::Find(std::string_view key) const {
    const auto found = Dictionary.find(key);
    return found == Dictionary.end() ? nullptr : &found->second;
}

void LanguageManager::AwakeSingletone() {
    // Every localized label of a scene listens; the win and lose screens subscribe in play.
    CurrentLanguage.ReserveObservers(kReservedListeners);
    // Keeps the order of LanguageFonts, since the font index in a file's header selects from
    // fonts_ by position.
    for (const std::string& name : artInstaller_.LanguageFonts) {
        fonts_.push_back(FontNamed(name));
    }
    if (fonts_.empty()) {
        engine::Debug::LogWarning(
            "LanguageManager: ArtInstaller.LanguageFonts is empty; every language uses the "
            "default font",
            this);
    }
    // A damaged file is skipped alone: the languages of the other files stay usable.
    const std::vector<engine::TextAsset> files =
        files_ ? std::move(*files_) : engine::GetResources().LoadAllText(kFolder);
    // The handed files serve this one set-up. Even an empty list counts as handed over and keeps
    // the folder from being read.
    files_.reset();
    for (const engine::TextAsset& file : files) {
        if (const std::string error = RegisterLangFile(file, languages_); !error.empty()) {
            engine::Debug::LogError(error + "; the file is skipped", this);
        }
    }
    ChooseLanguage();
}

void LanguageManager::ChooseLanguage() {
    const std::string& code = overridesInstaller_.LanguageCode;
    // The word "system" matches by the device's language number; any other code must equal a
    // language's Code exactly.
    const bool found = code == kSystemCode
                           ? SetLanguage([device = engine::DeviceSystemLanguage()](
                                             const Language& l) { return l.System == device; })
                           : SetLanguage([&code](const Language& l) { return l.Code == code; });
    if (!found && !SetDefaultLanguage()) {
        engine::Debug::LogWarning(
            "LanguageManager: no language matches and none has the code \"en\"; texts show "
            "their keys",
            this);
    }
}

std::string LanguageManager::ReloadLanguageFiles(const std::vector<engine::TextAsset>& files) {
    // Files register into a local list, so returning at the first fault leaves languages_ and the
    // current language untouched. Warnings logged up to then remain.
    std::vector<LanguageRef> languages;
    for (const engine::TextAsset& file : files) {
        if (std::string error = RegisterLangFile(file, languages); !error.empty()) {
            return error;
        }
    }
    // An own reference keeps the old Name readable for the comparison below while the list is
    // replaced.
    const LanguageRef current = CurrentLanguage.Value();
    languages_ = std::move(languages);
    // Setting is needed even when the name stays the same, because the reloaded language is a new
    // object with its own dictionary.
    if (!current ||
        !SetLanguage([&current](const Language& l) { return l.Name == current->Name; })) {
        ChooseLanguage();
    }
    return {};
}

std::string LanguageManager::RegisterLangFile(const engine::TextAsset& file,
                                              std::vector<LanguageRef>& languages) const {
    const std::string where = "Language file " + Quoted(file.path) + ": ";
    const auto fail = [&where](std::string_view why) { return where + std::string(why); };
    LanguageFileParse parse = ParseLanguageFile(file.text);
    for (const int line : parse.repairedLines) {
        engine::Debug::LogWarning(where + "line " + std::to_string(line) +
                                      " holds bytes that are not UTF-8, read as U+FFFD",
                                  this);
    }
    for (const int line : parse.skippedLines) {
        engine::Debug::LogWarning(
            where + "line " + std::to_string(line) + " is not key=value, skipped", this);
    }
    if (!parse.error.empty()) {
        return fail(parse.error);
    }
    if (parse.header.empty()) {
        return fail("the header has no language name");
    }
    const std::string& name = parse.header[0];
    // A file naming a known language only adds entries; its other header fields are not looked at,
    // so the name alone is enough there.
    for (LanguageRef& known : languages) {
        if (known->Name != name) {
            continue;
        }
        // All keys are checked before anything is merged, as merge would silently leave the
        // duplicates behind in parse.entries.
        for (const auto& [key, value] : parse.entries) {
            if (known->Find(key)) {
                return fail("key " + Quoted(key) + " is already in language " + Quoted(name));
            }
        }
        // Merges into a copy, because CurrentLanguage or a caller may still hold the old object.
        auto merged = std::make_shared<Language>(*known);
        merged->Dictionary.merge(parse.entries);
        known = std::move(merged);
        return {};
    }
    if (std::string error =
            NewLanguageHeaderError(parse.header, FontIndexLimit(artInstaller_.LanguageFonts));
        !error.empty()) {
        return fail(error);
    }
    // Both numbers parsed in the check above, so the optionals hold values, and with fonts present
    // the index is within the list. The system number is cast without checking that the enum has
    // such a value.
    const int system = *ParseHeaderInteger(parse.header[2]);
    const int font = *ParseHeaderInteger(parse.header[3]);
    languages.push_back(std::make_shared<const Language>(
        Language{name, parse.header[1], static_cast<engine::SystemLanguage>(system),
                 fonts_.empty() ? nullptr : fonts_[font], std::move(parse.entries)}));
    return {};
}

bool LanguageManager::SetLanguage(const Predicate& predicate) {
    for (const LanguageRef& language : languages_) {
        if (predicate(*language)) {
            SetLanguage(language);
            return true;
        }
    }
    return false;
}

// Accepts null, which leaves no current language: UiSceneTexts then gets no texts and a null font.
void LanguageManager::SetLanguage(LanguageRef language) {
    // What labels may show from now on: their glyphs are made when the scene is prepared.
    std::vector<std::string> texts;
    if (language) {
        texts.reserve(language->Dictionary.size());
        for (const auto& [key, value] : language->Dictionary) {
            texts.push_back(value);
        }
    }
    engine::UiSceneTexts::Set(std::move(texts), language ? language->Font : nullptr);
    // Comes last: observers should find the texts already handed over, and the move empties
    // `language`, whose Font is read above.
    CurrentLanguage.SetValue(std::move(language));
}

bool LanguageManager::SetDefaultLanguage() {
    return SetLanguage([](const Language& l) { return l.Code == kDefaultCode; });
}

std::string LanguageManager::GetValue(std::string_view key) const {
    const Language* current = CurrentLanguage.Value().get();
    const std::string* value = current ? current->Find(key) : nullptr;
    // Returns a copy, so the result outlives a later change of language.
    return value ? *value : std::string(key);
}
