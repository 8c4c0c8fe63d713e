/*
 * Sets the label's font at start and again each time CurrentLanguage notifies; without a manager
 * at start it does neither and does not subscribe.
 */
#include "src/localization/LocalizeFontOnly.h"

#include "engine/core/Delegate.h"
#include "src/localization/LanguageManager.h"

void LocalizeFontOnly::Start() {
    text_ = GetComponent<engine::TextLabel>();
    const engine::Ref<LanguageManager> manager = LanguageManager::Instance();
    if (!manager) {
        return;
    }
    UpdateFont();
    manager->CurrentLanguage.Subscribe(
        engine::Delegate<void()>::Bind<&LocalizeFontOnly::UpdateFont>(this));
}

void LocalizeFontOnly::UpdateFont() {
    const engine::Ref<LanguageManager> manager = LanguageManager::Instance();
    const LanguageManager::Language* current = manager->CurrentLanguage.Value().get();
    // With no current language the label keeps the font it has.
    if (current) {
        text_->SetFont(current->Font);
    }
}
