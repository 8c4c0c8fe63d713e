#include "src/economy/CoinsTakeUIManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/ui/TextLabel.h"
#include "src/economy/MoneyText.h"
#include "tests/economy/EconomyScene.h"

namespace {

using ::testing::ElementsAreArray;

class CoinEffect : public economy_testing::EconomyScene {
protected:
    static CoinsTakeUIManager& Effect() { return *CoinsTakeUIManager::Instance(); }
    // The shares of the coins in flight, in the order they were spawned.
    static std::vector<int> Shares() {
        std::vector<int> shares;
        for (const CoinMover* coin : engine::FindObjectsOfType<CoinMover>()) {
            shares.push_back(coin->CountReward());
        }
        return shares;
    }
    const engine::Vector2 centre{0.f, 0.f};
    static constexpr int kFlight = 60;  // frames: every coin has landed after one second
};

struct SplitCase {
    const char* name;
    int reward;
    int count;
    std::vector<int> shares;
};

class RewardSplit : public CoinEffect, public ::testing::WithParamInterface<SplitCase> {};

// Every coin but the last carries reward / count (truncated), the last one the rest, so the
// balance grows by exactly the reward once all have landed; no coins credit nothing.
TEST_P(RewardSplit, CoinsCreditExactlyTheReward) {
    const SplitCase& c = GetParam();
    Load();
    SetCoins(100);
    Effect().GetManyCoinsInScreen(centre, c.reward, c.count);
    EXPECT_THAT(Shares(), ElementsAreArray(c.shares));
    EXPECT_EQ(Pool().SpawnedCount(coinTemplate), static_cast<int>(c.shares.size()));
    Step(kFlight);
    EXPECT_EQ(Coins(), 100 + std::accumulate(c.shares.begin(), c.shares.end(), 0));
    EXPECT_EQ(Pool().SpawnedCount(coinTemplate), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Rewards, RewardSplit,
    ::testing::Values(
        SplitCase{"TwentyFiveOverTen", 25, 10, {2, 2, 2, 2, 2, 2, 2, 2, 2, 7}},
        SplitCase{"ZeroOverTenStillFlies", 0, 10, std::vector<int>(10, 0)},
        SplitCase{"FewerCoinsThanReward", 3, 5, {0, 0, 0, 0, 3}}, SplitCase{"OneCoin", 5, 1, {5}},
        SplitCase{"NegativeCreditedUnchanged", -25, 10, {-2, -2, -2, -2, -2, -2, -2, -2, -2, -7}},
        SplitCase{"NoCoins", 25, 0, {}}, SplitCase{"NegativeCount", 25, -3, {}}),
    [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

TEST_F(CoinEffect, CoinsAppearAroundTheSpawnPositionAndLandOneByOne) {
    Load([](engine::Transform& canvas) {
        engine::RectTransform::CreateObject("MoneyText", &canvas)
            .GetGameObject()
            .AddComponent<engine::TextLabel>()
            .GetGameObject()
            .AddComponent<MoneyText>();
    });
    SetCoins(0);
    Effect().GetManyCoinsInScreen({100.f, -50.f}, 10, 10, 150.f);
    for (const CoinMover* coin : engine::FindObjectsOfType<CoinMover>()) {
        const engine::Vector2 at = coin->GetComponent<engine::RectTransform>()->AnchoredPosition();
        EXPECT_TRUE(at.x >= -50.f && at.x <= 250.f && at.y >= -200.f && at.y <= 100.f)
            << at.x << ", " << at.y;
        EXPECT_EQ(coin->GetTransform().Parent(),
                  &engine::GameObject::Find("Coins")->GetTransform());
    }
    // Coins move towards the balance label and credit as each arrives, not all at once.
    std::vector<int> balances;
    for (int frame = 0; frame < kFlight; ++frame) {
        Step();
        balances.push_back(Coins());
    }
    EXPECT_TRUE(std::is_sorted(balances.begin(), balances.end()));
    EXPECT_LT(balances.front(), 10);
    EXPECT_EQ(balances.back(), 10);
    const auto& label = *engine::GameObject::Find("MoneyText")->GetComponent<engine::TextLabel>();
    EXPECT_EQ(label.Text(), "10");
}

TEST_F(CoinEffect, LandedCoinsAreReusedByTheNextEffect) {
    Load();
    Effect().GetManyCoinsInScreen(centre, 10);
    Step(kFlight);
    ASSERT_EQ(Pool().DespawnedCount(coinTemplate), 10);
    Effect().GetManyCoinsInScreen(centre, 10);
    EXPECT_EQ(Pool().SpawnedCount(coinTemplate), 10);
    EXPECT_EQ(Pool().DespawnedCount(coinTemplate), 0);  // no new coin was made
}

TEST_F(CoinEffect, CoinsInFlightWhenTheSceneReloadsAreNotCredited) {
    Load();
    SetCoins(0);
    Effect().GetManyCoinsInScreen(centre, 25);
    Load();
    Step(kFlight);
    EXPECT_EQ(Coins(), 0);
}

TEST_F(CoinEffect, OneCoinFromAWorldPointCreditsOne) {
    Load([](engine::Transform&) {
        engine::GameObject& camera = engine::GameObject::Create("Main Camera");
        camera.SetTag("MainCamera");
        camera.AddComponent<engine::Camera>();
        camera.GetTransform().SetPosition({0.f, 0.f, -10.f});
    });
    SetCoins(3);
    Effect().OnTakeOneCoinInWorld({0.f, 0.f, 0.f});
    const std::vector<CoinMover*> coins = engine::FindObjectsOfType<CoinMover>();
    ASSERT_EQ(coins.size(), 1u);
    EXPECT_EQ(coins[0]->CountReward(), 1);
    // The camera looks at the world point, which is the screen's centre; with the reference
    // resolution equal to the screen, pixels and UI units agree.
    const engine::Vector2 start =
        coins[0]->GetComponent<engine::RectTransform>()->AnchoredPosition();
    EXPECT_NEAR(start.x, 400.f, 0.01f);
    EXPECT_NEAR(start.y, 300.f, 0.01f);
    Step(kFlight);
    EXPECT_EQ(Coins(), 4);
}

}  // namespace
