/*
 * Translates the label once at start, with or without a manager, and subscribes to later language
 * changes only when there is one.
 */
#include "src/localization/LocalizeText.h"

#include "engine/core/Delegate.h"
#include "src/localization/LanguageManager.h"
#include "src/localization/LocalizationExtensions.h"

void LocalizeText::Start() {
    text_ = GetComponent<engine::TextLabel>();
    // Saved before UpdateText overwrites the label, because later translations need the keys.
    originalText_ = text_->Text();
    UpdateText();
    if (const engine::Ref<LanguageManager> manager = LanguageManager::Instance()) {
        manager->CurrentLanguage.Subscribe(
            engine::Delegate<void()>::Bind<&LocalizeText::UpdateText>(this));
    }
}

void LocalizeText::UpdateText() {
    Extensions::SetLocalizedText(*text_, originalText_);
}
