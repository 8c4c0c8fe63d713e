/*
 * Applies the optional level overrides once at start; with none installed, or Enable off, the
 * stored levels stand.
 */
#include "src/economy/PurchasesManager.h"

#include "src/data/GameDataSource.h"

void PurchasesManager::Start() {
    const OverridesInstaller* overrides = GameData::Overrides();
    if (!overrides || !overrides->Enable) {
        return;
    }
    // Only -1 keeps the stored level; 0 is a real override and resets it.
    if (overrides->Improvement0Level != -1) {
        Improvement0Level.SetValue(overrides->Improvement0Level);
    }
    if (overrides->Improvement1Level != -1) {
        Improvement1Level.SetValue(overrides->Improvement1Level);
    }
}
