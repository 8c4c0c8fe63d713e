/*
 * Start collects the managers and widgets, sets the first look, then hangs one refresh on balance,
 * price and level. A click writes the level and the balance, and UpdateButton recomputes the look
 * from current values when those changes are reported.
 */
#include "src/economy/ImprovementBuyButton.h"

#include "engine/core/Delegate.h"
#include "src/economy/CoinsManager.h"
#include "src/economy/PurchasesManager.h"
#include "src/framework/NumberExtensions.h"

void ImprovementBuyButton::Start() {
    purchases_ = PurchasesManager::Instance();
    coins_ = CoinsManager::Instance();
    button_ = GetComponent<engine::Button>();
    image_ = GetComponent<engine::Image>();
    // Taken before the first UpdateButton, which may put the inactive sprite on the image; read
    // afterwards, the normal look could be lost.
    normalSprite_ = image_->Sprite();
    UpdateButton();
    button_->OnClick().Add(engine::Delegate<void()>::Bind<&ImprovementBuyButton::BuyClick>(this));
    const auto update = engine::Delegate<void()>::Bind<&ImprovementBuyButton::UpdateButton>(this);
    coins_->CoinsCount.GetObservable().Subscribe(update);
    purchases_->ImprovementPrice(isFirst_).Subscribe(update);
    purchases_->ImprovementLevel(isFirst_).GetObservable().Subscribe(update);
}

void ImprovementBuyButton::BuyClick() {
    PrefsValue<int>& level = purchases_->ImprovementLevel(isFirst_);
    level.SetValue(Extensions::SaturatingAdd(level.Value(), 1));
    // With a price of 10, a balance of 25 becomes 15 and still affords a level; the next click
    // leaves 5 and the refresh disables the button.
    coins_->CoinsCount.SetValue(Extensions::SaturatingSubtract(
        coins_->CoinsCount.Value(), purchases_->ImprovementPrice(isFirst_).Value()));
}

void ImprovementBuyButton::UpdateButton() {
    const bool affordable =
        coins_->CoinsCount.Value() >= purchases_->ImprovementPrice(isFirst_).Value();
    button_->SetEnabled(affordable);
    image_->SetSprite(affordable ? normalSprite_ : notActiveSprite_);
}
