/*
 * Turns a locale string into a SystemLanguage by table lookup. The string is cut at its codeset or
 * modifier, its first subtag is lowercased and looked up among the language codes, and Chinese
 * alone goes on to a second table that tests the remaining subtags for a script or region.
 * DeviceSystemLanguage feeds the first non-empty locale variable into the same path. Nothing is
 * cached, so a later call sees a changed environment.
 */
#include "engine/platform/SystemLanguage.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>
#include <utility>

namespace engine {
namespace {

using Entry = std::pair<std::string_view, SystemLanguage>;

// ISO 639 codes, with the legacy codes that Android and Java still report (iw, in).
constexpr std::array kLanguageCodes{
    Entry{"af", SystemLanguage::Afrikaans},     Entry{"ar", SystemLanguage::Arabic},
    Entry{"eu", SystemLanguage::Basque},        Entry{"be", SystemLanguage::Belarusian},
    Entry{"bg", SystemLanguage::Bulgarian},     Entry{"ca", SystemLanguage::Catalan},
    Entry{"zh", SystemLanguage::Chinese},       Entry{"cs", SystemLanguage::Czech},
    Entry{"da", SystemLanguage::Danish},        Entry{"nl", SystemLanguage::Dutch},
    Entry{"en", SystemLanguage::English},       Entry{"et", SystemLanguage::Estonian},
    Entry{"fo", SystemLanguage::Faroese},       Entry{"fi", SystemLanguage::Finnish},
    Entry{"fr", SystemLanguage::French},        Entry{"de", SystemLanguage::German},
    Entry{"el", SystemLanguage::Greek},         Entry{"he", SystemLanguage::Hebrew},
    Entry{"iw", SystemLanguage::Hebrew},        Entry{"hu", SystemLanguage::Hungarian},
    Entry{"is", SystemLanguage::Icelandic},     Entry{"id", SystemLanguage::Indonesian},
    Entry{"in", SystemLanguage::Indonesian},    Entry{"it", SystemLanguage::Italian},
    Entry{"ja", SystemLanguage::Japanese},      Entry{"ko", SystemLanguage::Korean},
    Entry{"lv", SystemLanguage::Latvian},       Entry{"lt", SystemLanguage::Lithuanian},
    Entry{"nb", SystemLanguage::Norwegian},     Entry{"nn", SystemLanguage::Norwegian},
    Entry{"no", SystemLanguage::Norwegian},     Entry{"pl", SystemLanguage::Polish},
    Entry{"pt", SystemLanguage::Portuguese},    Entry{"ro", SystemLanguage::Romanian},
    Entry{"ru", SystemLanguage::Russian},       Entry{"sh", SystemLanguage::SerboCroatian},
    Entry{"hr", SystemLanguage::SerboCroatian}, Entry{"sr", SystemLanguage::SerboCroatian},
    Entry{"bs", SystemLanguage::SerboCroatian}, Entry{"sk", SystemLanguage::Slovak},
    Entry{"sl", SystemLanguage::Slovenian},     Entry{"es", SystemLanguage::Spanish},
    Entry{"sv", SystemLanguage::Swedish},       Entry{"th", SystemLanguage::Thai},
    Entry{"tr", SystemLanguage::Turkish},       Entry{"uk", SystemLanguage::Ukrainian},
    Entry{"vi", SystemLanguage::Vietnamese},
};

// First match wins; a script subtag comes before the region in a tag, so it decides first.
constexpr std::array kChineseSubtags{
    Entry{"hant", SystemLanguage::ChineseTraditional},
    Entry{"hans", SystemLanguage::ChineseSimplified},
    Entry{"tw", SystemLanguage::ChineseTraditional},
    Entry{"hk", SystemLanguage::ChineseTraditional},
    Entry{"mo", SystemLanguage::ChineseTraditional},
    Entry{"cn", SystemLanguage::ChineseSimplified},
    Entry{"sg", SystemLanguage::ChineseSimplified},
};

// Returns the first match as a pointer into the table itself, which stays valid because both
// tables have static storage. Codes compare exactly, so callers pass them in lower case.
template <size_t N>
const Entry* Find(const std::array<Entry, N>& table, std::string_view code) {
    auto found = std::find_if(table.begin(), table.end(),
                              [code](const Entry& entry) { return entry.first == code; });
    return found == table.end() ? nullptr : &*found;
}

// Maps only A to Z, so the result does not depend on the C locale as std::tower-style conversion
// can; other bytes pass through unchanged.
std::string Lowercase(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](char c) {
        return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    });
    return lower;
}

// Language and its subtags: everything before the codeset (".UTF-8") or modifier ("@latin").
std::string_view TagPart(std::string_view locale) {
    // With neither character present the search gives npos and substr keeps the whole text:
    // "zh_TW.UTF-8" becomes "zh_TW", while "pt-BR" stays as it is.
    return locale.substr(0, locale.find_first_of(".@"));
}

// The text starts at the separator after the language. For "_TW" the first piece is empty and
// matches nothing, then "tw" gives ChineseTraditional. For "-Hant-CN" the script is met first, so
// "cn" is not reached. No text or no known subtag gives plain Chinese.
SystemLanguage ChineseVariant(std::string_view subtags) {
    for (size_t start = 0; start < subtags.size();) {
        // The min turns npos into the text's length. Without it, end + 1 would wrap to 0 after the
        // last subtag and the loop would start over.
        const size_t end = std::min(subtags.find_first_of("_-", start), subtags.size());
        if (const Entry* entry =
                Find(kChineseSubtags, Lowercase(subtags.substr(start, end - start)))) {
            return entry->second;
        }
        start = end + 1;
    }
    return SystemLanguage::Chinese;
}

}  // namespace

SystemLanguage SystemLanguageFromLocale(std::string_view locale) {
    const std::string_view tag = TagPart(locale);
    // A tag with no separator ends at its own size, so the substr(languageEnd) below yields an
    // empty view; npos there would throw std::out_of_range.
    const size_t languageEnd = std::min(tag.find_first_of("_-"), tag.size());
    const std::string language = Lowercase(tag.substr(0, languageEnd));
    const Entry* entry = Find(kLanguageCodes, language);
    if (!entry) {
        return SystemLanguage::Unknown;
    }
    if (entry->second == SystemLanguage::Chinese) {
        return ChineseVariant(tag.substr(languageEnd));
    }
    return entry->second;
}

SystemLanguage DeviceSystemLanguage() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        // An empty variable counts as unset. The first one with text decides even when it maps to
        // Unknown: LC_ALL=C hides LANG=fr_FR.
        if (value && *value) {
            return SystemLanguageFromLocale(value);
        }
    }
    return SystemLanguage::Unknown;
}

}  // namespace engine
