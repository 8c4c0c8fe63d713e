#pragma once
// Reads every language file of the resource folder "Lang" (or the files the scene handed it)
// when it registers, and again when told to reload them; picks the current language (the
// device's, or the overrides' code, else "en") and translates keys.
//
// A file with a loading error (see LanguageFile.h) is skipped, logged with its path, and the
// language is chosen among the files that loaded; when the chosen one is not among them,
// English is taken. While no language is current, every lookup returns its key. Main thread
// only.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/SystemLanguage.h"
#include "engine/platform/TextAsset.h"
#include "engine/ui/FontAsset.h"
#include "src/data/ArtInstaller.h"
#include "src/data/OverridesInstaller.h"
#include "src/framework/Singleton.h"
#include "src/framework/ValueObservable.h"
#include "src/localization/LanguageFile.h"

class LanguageManager : public Singleton<LanguageManager> {
public:
    struct Language {
        std::string Name;  // identifies the language when files are merged
        std::string Code;  // compared with the overrides' LanguageCode and with "en"
        engine::SystemLanguage System = engine::SystemLanguage::Unknown;
        engine::FontRef Font;  // what labels take in this language; null: the default font
        LanguageDictionary Dictionary;

        // The translation of `key`, or nullptr when this language has none.
        const std::string* Find(std::string_view key) const;
    };
    using LanguageRef = std::shared_ptr<const Language>;
    using Predicate = std::function<bool(const Language&)>;

    // Every language read, in the order of first appearance.
    const std::vector<LanguageRef>& Languages() const { return languages_; }
    // Empty until the set-up chose a language; observers are told on every set.
    ValueObservable<LanguageRef> CurrentLanguage;

    // Makes the first language satisfying `predicate` current; false, changing nothing, if
    // none does.
    bool SetLanguage(const Predicate& predicate);
    void SetLanguage(LanguageRef language);
    // The language with the code "en"; false when there is none.
    bool SetDefaultLanguage();

    // The current language's translation of `key`; `key` itself when it has none or when no
    // language is current.
    std::string GetValue(std::string_view key) const;

    // Designer data, set before the manager wakes (in the scene's builder): the overrides
    // supply LanguageCode, the art asset the font list.
    void SetOverridesInstaller(OverridesInstaller overrides) {
        overridesInstaller_ = std::move(overrides);
    }
    void SetArtInstaller(ArtInstaller art) { artInstaller_ = std::move(art); }
    // The language files to read instead of the resource folder "Lang" (a game that keeps
    // them between scenes); set before the manager wakes.
    void SetLanguageFiles(std::vector<engine::TextAsset> files) { files_ = std::move(files); }

    // Reads `files` in place of the files read so far. When every one loads, the languages
    // are replaced and the current one is chosen again (the same name, else as at set-up), so
    // the shown texts change at once; otherwise nothing changes and the first file's fault
    // comes back, naming the file. Empty when the languages were replaced.
    std::string ReloadLanguageFiles(const std::vector<engine::TextAsset>& files);

protected:
    void AwakeSingletone() override;

private:
    // Reads one file into `languages`; on a loading error returns it, naming the file, and
    // leaves `languages` as it was. Its repaired and skipped lines are logged as warnings.
    std::string RegisterLangFile(const engine::TextAsset& file,
                                 std::vector<LanguageRef>& languages) const;
    // The language of the overrides' LanguageCode (the device's for "system"), else English.
    void ChooseLanguage();

    std::vector<LanguageRef> languages_;
    std::optional<std::vector<engine::TextAsset>> files_;
    std::vector<engine::FontRef> fonts_;  // one per LanguageFonts entry, shared by languages
    OverridesInstaller overridesInstaller_;
    ArtInstaller artInstaller_;
};
