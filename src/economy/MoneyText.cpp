/*
 * Reads the balance afresh on each notification, because the callback carries no value; Start
 * fills both references before the first UpdateText uses them.
 */
#include "src/economy/MoneyText.h"

#include <string>

#include "engine/core/Delegate.h"
#include "src/economy/CoinsManager.h"

void MoneyText::Start() {
    coins_ = CoinsManager::Instance();
    text_ = GetComponent<engine::TextLabel>();
    UpdateText();
    coins_->CoinsCount.GetObservable().Subscribe(
        engine::Delegate<void()>::Bind<&MoneyText::UpdateText>(this));
}

void MoneyText::UpdateText() {
    text_->SetText(std::to_string(coins_->CoinsCount.Value()));
}
