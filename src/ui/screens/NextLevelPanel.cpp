/*
 * Switches the panel between two button sets and handles their clicks. ShowContinue is the one
 * place that changes the buttons, so the offer pair and the continue button are always set to
 * opposite states. OnWatchedAds plays the coins and then moves to the continue state.
 */
#include "src/ui/screens/NextLevelPanel.h"

#include "engine/core/Engine.h"
#include "src/economy/CoinsTakeUIManager.h"

namespace {
constexpr int kRewardCoins = 10;
constexpr float kRewardRadius = 150.f;

void SetActiveIfSet(const engine::Ref<engine::GameObject>& button, bool active) {
    if (button) {
        button->SetActive(active);
    }
}
}  // namespace

// With ads enabled the buttons keep the state the scene gave them.
void NextLevelPanel::Start() {
    if (!enableAds_) {
        ShowContinue(true);
    }
}

void NextLevelPanel::ShowContinue(bool show) {
    SetActiveIfSet(continueButton_, show);
    SetActiveIfSet(doubleButton_, !show);
    SetActiveIfSet(noThanksButton_, !show);
}

void NextLevelPanel::DoubleClick() {
    OnWatchedAds();
}

void NextLevelPanel::OnWatchedAds() {
    // The marker's world position is in screen pixels; the coins are placed in canvas units.
    const engine::Vector3 spawn = GetTransform().GetChild(0).Position();
    CoinsTakeUIManager& coins = *CoinsTakeUIManager::Instance();
    coins.GetManyCoinsInScreen(coins.ScreenToCanvas({spawn.x, spawn.y}), 0, kRewardCoins,
                               kRewardRadius);
    // Hides the reward button, so it cannot be clicked again.
    ShowContinue(true);
}

void NextLevelPanel::NoClick() {
    engine::SceneManager::LoadScene(0);
}

void NextLevelPanel::ContinueClick() {
    engine::SceneManager::LoadScene(0);
}
