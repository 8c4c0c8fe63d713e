/*
 * Turns source text into text of the current language and puts it on labels. Both public functions
 * fetch the language once per call and hand it to LocalizeIn, which splits the text at its
 * brackets and leaves each lookup, with the fallback to the key, to AppendTranslation. No state is
 * kept between calls.
 */
#include "src/localization/LocalizationExtensions.h"

#include "engine/ui/TextLabel.h"
#include "src/localization/LanguageManager.h"

namespace {

using Language = LanguageManager::Language;

// The current language, or nullptr when there is none (or no manager, which logs an error).
const Language* CurrentLanguage() {
    const engine::Ref<LanguageManager> manager = LanguageManager::Instance();
    return manager ? manager->CurrentLanguage.Value().get() : nullptr;
}

void AppendTranslation(const Language* language, std::string_view key, std::string& out) {
    const std::string* value = language ? language->Find(key) : nullptr;
    out.append(value ? std::string_view(*value) : key);
}

std::string LocalizeIn(const Language* language, std::string_view source) {
    std::string result;
    if (source.find('[') == std::string_view::npos) {
        AppendTranslation(language, source, result);  // the whole text is one key
        return result;
    }
    // `at` marks the start of the text not copied yet. For "Hi [name]!" open is 3 and close is 8:
    // "Hi " is copied, "name" is looked up, at becomes 9 and the final append adds "!".
    size_t at = 0;
    for (size_t open = source.find('['); open != std::string_view::npos;
         open = source.find('[', at)) {
        // The first "]" closes the key, so "[a[b]" looks up "a[b".
        const size_t close = source.find(']', open + 1);
        if (close == std::string_view::npos) {
            break;  // an unclosed "[" stays in the text
        }
        result.append(source.substr(at, open - at));
        AppendTranslation(language, source.substr(open + 1, close - open - 1), result);
        at = close + 1;
    }
    result.append(source.substr(at));
    return result;
}

}  // namespace

namespace Extensions {

std::string Localize(std::string_view sourceText) {
    return LocalizeIn(CurrentLanguage(), sourceText);
}

void SetLocalizedText(engine::TextLabel& label, std::string_view text) {
    const Language* language = CurrentLanguage();
    label.SetText(LocalizeIn(language, text));
    if (language && label.Font() != language->Font) {
        label.SetFont(language->Font);
    }
}

}  // namespace Extensions
