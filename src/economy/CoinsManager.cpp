/*
 * Writes the override into the stored balance itself; an override of 0 counts and empties it.
 */
#include "src/economy/CoinsManager.h"

#include "src/data/GameDataSource.h"

void CoinsManager::Start() {
    const OverridesInstaller* overrides = GameData::Overrides();
    if (!overrides) {
        return;
    }
    if (overrides->Enable && overrides->Coins != -1) {
        CoinsCount.SetValue(overrides->Coins);
    }
}
