// The designer overrides of the game manager's asset: while enabled, every scene start forces
// the balance and the improvement levels that are not -1, and writes them to the store.

#include <gtest/gtest.h>

#include "tests/economy/EconomyScene.h"

namespace {

using Overrides = economy_testing::EconomyScene;

int Stored(const char* key) {
    return engine::GetPrefs().GetInt(key, -100);
}

TEST_F(Overrides, EnabledOverridesForceTheValuesAtEverySceneStart) {
    overrides.Coins = 500;
    overrides.Improvement0Level = 3;
    overrides.Improvement1Level = 4;
    Load();
    EXPECT_EQ(Coins(), 500);
    EXPECT_EQ(Stored("CoinsCount"), 500);
    EXPECT_EQ(Stored("Improvement0Level"), 3);
    EXPECT_EQ(Stored("Improvement1Level"), 4);
    SetCoins(20);
    Load();
    EXPECT_EQ(Coins(), 500);
}

TEST_F(Overrides, MinusOneLeavesEachStoredValue) {
    engine::GetPrefs().SetInt("CoinsCount", 42);
    engine::GetPrefs().SetInt("Improvement0Level", 2);
    engine::GetPrefs().SetInt("Improvement1Level", 6);
    overrides.Improvement1Level = 1;  // only this one is forced
    Load();
    EXPECT_EQ(Coins(), 42);
    EXPECT_EQ(PurchasesManager::Instance()->Improvement0Level.Value(), 2);
    EXPECT_EQ(PurchasesManager::Instance()->Improvement1Level.Value(), 1);
}

TEST_F(Overrides, DisabledOverridesTouchNothing) {
    overrides.Enable = false;
    overrides.Coins = 500;
    overrides.Improvement0Level = 3;
    Load();
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(PurchasesManager::Instance()->Improvement0Level.Value(), 0);
    EXPECT_EQ(Stored("CoinsCount"), -100);
}

}  // namespace
