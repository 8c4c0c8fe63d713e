#include "src/economy/CoinsManager.h"

#include "src/game/GameManager.h"

void CoinsManager::Start() {
    const engine::Ref<GameManager> game = GameManager::Instance();
    if (!game) {
        return;
    }
    const OverridesInstaller& overrides = game->overridesInstaller;
    if (overrides.Enable && overrides.Coins != -1) {
        CoinsCount.SetValue(overrides.Coins);
    }
}
