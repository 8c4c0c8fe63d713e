/*
 * Writes the price once at start and again through the same UpdateText when the price reports a
 * change.
 */
#include "src/economy/ImprovementPriceText.h"

#include <string>

#include "engine/core/Delegate.h"
#include "src/economy/PurchasesManager.h"

void ImprovementPriceText::Start() {
    purchases_ = PurchasesManager::Instance();
    text_ = GetComponent<engine::TextLabel>();
    // Written directly, so the first text does not depend on Subscribe calling back at once.
    UpdateText();
    purchases_->ImprovementPrice(isFirst_).Subscribe(
        engine::Delegate<void()>::Bind<&ImprovementPriceText::UpdateText>(this));
}

void ImprovementPriceText::UpdateText() {
    text_->SetText(std::to_string(purchases_->ImprovementPrice(isFirst_).Value()));
}
