#pragma once
// Reads every language file of the resource folder "Lang" when it registers, picks the
// current language (the device's, or the overrides' code, else "en") and translates keys.
//
// A file with a loading error (see LanguageFile.h) is skipped, logged with its path, and the
// language is chosen among the files that loaded; when the chosen one is not among them,
// English is taken. While no language is current, every lookup returns its key. Main thread
// only.

#include <functional>
#include <memory>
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

protected:
    void AwakeSingletone() override;

private:
    // Reads one file into Languages; false (logged with its path) on a loading error, which
    // leaves Languages as it was.
    bool RegisterLangFile(const engine::TextAsset& file);

    std::vector<LanguageRef> languages_;
    std::vector<engine::FontRef> fonts_;  // one per LanguageFonts entry, shared by languages
    OverridesInstaller overridesInstaller_;
    ArtInstaller artInstaller_;
};
