#include "src/economy/PurchasesManager.h"

#include "src/game/GameManager.h"

void PurchasesManager::Start() {
    const engine::Ref<GameManager> game = GameManager::Instance();
    if (!game || !game->overridesInstaller.Enable) {
        return;
    }
    const OverridesInstaller& overrides = game->overridesInstaller;
    if (overrides.Improvement0Level != -1) {
        Improvement0Level.SetValue(overrides.Improvement0Level);
    }
    if (overrides.Improvement1Level != -1) {
        Improvement1Level.SetValue(overrides.Improvement1Level);
    }
}
