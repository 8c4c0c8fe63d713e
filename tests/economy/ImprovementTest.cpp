// The purchase widgets of the two improvements, driven through the pointer: the buy button
// follows the balance and the price, a purchase raises the level and takes the price, and
// the level and price labels follow.

#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/TextLabel.h"
#include "src/economy/ImprovementBuyButton.h"
#include "src/economy/ImprovementLevelText.h"
#include "src/economy/ImprovementPriceText.h"
#include "tests/economy/EconomyScene.h"
#include "tests/support/LogCapture.h"

namespace {

const engine::SpriteRef kNormal = engine::MakeSprite("buy", "ui", {200.f, 80.f});
const engine::SpriteRef kNotActive = engine::MakeSprite("buy_off", "ui", {200.f, 80.f});

class Improvements : public economy_testing::EconomyScene {
protected:
    // Both improvements: a button (200 x 80, lower left corner at x, 50) with its level and
    // price labels.
    void LoadShop() {
        Load([](engine::Transform& canvas) {
            for (const bool isFirst : {true, false}) {
                const std::string suffix = isFirst ? "0" : "1";
                engine::RectTransform& rect =
                    engine::RectTransform::CreateObject("Buy" + suffix, &canvas);
                rect.SetAnchors({0.f, 0.f}, {0.f, 0.f});
                rect.SetPivot({0.f, 0.f});
                rect.SetSizeDelta({200.f, 80.f});
                rect.SetAnchoredPosition({isFirst ? 50.f : 300.f, 50.f});
                engine::GameObject& object = rect.GetGameObject();
                object.AddComponent<engine::Image>().SetSprite(kNormal);
                object.AddComponent<engine::Button>();
                auto& buy = object.AddComponent<ImprovementBuyButton>();
                buy.SetIsFirst(isFirst);
                buy.SetNotActiveSprite(kNotActive);
                engine::GameObject& level = engine::GameObject::Create("Level" + suffix);
                level.AddComponent<engine::TextLabel>();
                level.AddComponent<ImprovementLevelText>().SetIsFirst(isFirst);
                engine::GameObject& price = engine::GameObject::Create("Price" + suffix);
                price.AddComponent<engine::TextLabel>();
                price.AddComponent<ImprovementPriceText>().SetIsFirst(isFirst);
            }
        });
    }
    static engine::GameObject& Object(const std::string& name) {
        return *engine::GameObject::Find(name);
    }
    static bool Enabled(int improvement) {
        return Object("Buy" + std::to_string(improvement))
            .GetComponent<engine::Button>()
            ->Enabled();
    }
    static const engine::SpriteRef& Sprite(int improvement) {
        return Object("Buy" + std::to_string(improvement)).GetComponent<engine::Image>()->Sprite();
    }
    static const std::string& Text(const std::string& label) {
        return Object(label).GetComponent<engine::TextLabel>()->Text();
    }
    static int Level(bool isFirst) {
        return PurchasesManager::Instance()->ImprovementLevel(isFirst).Value();
    }
    void TapBuy(int improvement) { Tap({improvement == 0 ? 150.f : 400.f, 90.f}); }
};

TEST_F(Improvements, BuyButtonIsEnabledFromThePriceOn) {
    LoadShop();
    SetCoins(9);
    EXPECT_FALSE(Enabled(0));
    EXPECT_EQ(Sprite(0), kNotActive);
    SetCoins(10);  // equal to the price is enough
    EXPECT_TRUE(Enabled(0));
    EXPECT_EQ(Sprite(0), kNormal);
    // A cheaper price enables it too.
    SetCoins(5);
    PurchasesManager::Instance()->Improvement1Price.SetValue(5);
    EXPECT_FALSE(Enabled(0));
    EXPECT_TRUE(Enabled(1));
    EXPECT_EQ(Text("Price1"), "5");
}

TEST_F(Improvements, APurchaseRaisesTheLevelTakesThePriceAndDisablesAgain) {
    LoadShop();
    SetCoins(10);
    EXPECT_EQ(Text("Level0"), "Level 1");
    EXPECT_EQ(Text("Price0"), "10");
    TapBuy(0);
    EXPECT_EQ(Level(true), 1);
    EXPECT_EQ(Level(false), 0);
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(Text("Level0"), "Level 2");
    EXPECT_EQ(Text("Level1"), "Level 1");
    EXPECT_FALSE(Enabled(0));
    EXPECT_EQ(Sprite(0), kNotActive);
    EXPECT_EQ(engine::GetPrefs().GetInt("Improvement0Level", -1), 1);
    EXPECT_EQ(engine::GetPrefs().GetInt("CoinsCount", -1), 0);
}

// A tampered store: negative coins and levels read as 0 (a warning each), so the labels show
// level 1 and nothing can be bought on credit.
TEST_F(Improvements, NegativeStoredCountersReadAsZero) {
    engine::GetPrefs().SetInt("CoinsCount", -50);
    engine::GetPrefs().SetInt("Improvement0Level", -3);
    engine::GetPrefs().SetInt("Improvement1Level", INT_MIN);
    engine::testing::LogCapture log;
    LoadShop();
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(Level(true), 0);
    EXPECT_EQ(Level(false), 0);
    EXPECT_EQ(Text("Level0"), "Level 1");
    EXPECT_EQ(Text("Level1"), "Level 1");
    EXPECT_FALSE(Enabled(0));
    EXPECT_EQ(log.Count(engine::LogType::Warning), 3);
}

// A tampered store at the largest level: the label shows that level, not one past the int range.
TEST_F(Improvements, TheLargestStoredLevelIsShownAsItIs) {
    engine::GetPrefs().SetInt("Improvement0Level", INT_MAX);
    LoadShop();
    EXPECT_EQ(Text("Level0"), "Level 2147483647");
}

TEST_F(Improvements, ADisabledButtonIgnoresTaps) {
    LoadShop();
    SetCoins(9);
    TapBuy(1);
    EXPECT_EQ(Level(false), 0);
    EXPECT_EQ(Coins(), 9);
}

TEST_F(Improvements, LevelLabelFollowsTheLanguage) {
    LoadShop();
    auto& languages = *LanguageManager::Instance();
    ASSERT_TRUE(languages.SetLanguage([](const auto& l) { return l.Code == "de"; }));
    EXPECT_EQ(Text("Level0"), "Stufe 1");
    EXPECT_EQ(Object("Level0").GetComponent<engine::TextLabel>()->Font(),
              languages.CurrentLanguage.Value()->Font);
}

}  // namespace
