#pragma once
// The two text lookups of the Extensions collection. Both go through the scene's
// LanguageManager; with no current language (or no manager, which logs an error) keys come
// back as themselves, so labels keep working.

#include <string>
#include <string_view>

namespace engine {
class TextLabel;
}  // namespace engine

namespace Extensions {

// A text with no "[" is one key: its translation, or the text itself. Otherwise every
// "[key]" is replaced, brackets included, by the translation of key (the bare key when there
// is none); the text around it stays, and inserted translations are not scanned again.
std::string Localize(std::string_view sourceText);

// label's text = Localize(text); then label's font = the current language's font, only when
// it differs.
void SetLocalizedText(engine::TextLabel& label, std::string_view text);

}  // namespace Extensions
