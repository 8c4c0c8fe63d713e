/*
 * Builds the label from the stored level and rebuilds it through one shared callback, whether the
 * level or the language changed.
 */
#include "src/economy/ImprovementLevelText.h"

#include <string>

#include "engine/core/Delegate.h"
#include "src/economy/PurchasesManager.h"
#include "src/framework/NumberExtensions.h"
#include "src/localization/LanguageManager.h"
#include "src/localization/LocalizationExtensions.h"

void ImprovementLevelText::Start() {
    purchases_ = PurchasesManager::Instance();
    text_ = GetComponent<engine::TextLabel>();
    UpdateText();
    const auto update = engine::Delegate<void()>::Bind<&ImprovementLevelText::UpdateText>(this);
    purchases_->ImprovementLevel(isFirst_).GetObservable().Subscribe(update);
    // The language manager is optional: without one the label still follows the level.
    if (const engine::Ref<LanguageManager> languages = LanguageManager::Instance()) {
        languages->CurrentLanguage.Subscribe(update);
    }
}

void ImprovementLevelText::UpdateText() {
    const int level = purchases_->ImprovementLevel(isFirst_).Value();
    // Starts again from the bracketed key, not from the text on show, so a new language can be
    // applied; stored level 0 gives "[improvement.level] 1".
    Extensions::SetLocalizedText(
        *text_, "[improvement.level] " + std::to_string(Extensions::SaturatingAdd(level, 1)));
}
