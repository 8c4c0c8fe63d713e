/*
 * Builds the balance panel at the top right and the parts of the coin effect that ends at it. The
 * panel's icon is the point the coins are sent to, and two stretched canvas layers serve as the
 * coins' parent and as the pool's object. The effect component gets the template, target, parent
 * and scaler by setters, so the panel and the layer must be built before it.
 */
#include "content/ui/LevelUiParts.h"
#include "content/uikit/UiFactory.h"
#include "content/uikit/UiPalette.h"
#include "engine/core/GameObject.h"
#include "engine/pool/SpawnPool.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "src/economy/CoinMover.h"
#include "src/economy/CoinsTakeUIManager.h"
#include "src/economy/MoneyText.h"

namespace LevelUiParts {

namespace {
// At this speed a coin crosses the 1280 units of the shortest canvas in 0.8 s.
constexpr float kCoinSpeed = 1600.f;  // canvas pixels per second
}

void BuildMoneyAndCoins(engine::Transform& canvas, const engine::FontRef& font,
                        engine::CanvasScaler& scaler, LevelUi& ui) {
    constexpr engine::Vector2 kTopRight{1.f, 1.f};
    constexpr engine::Vector2 kLeft{0.f, 0.5f};
    engine::RectTransform& money = UiFactory::Element("MoneyPanel", canvas, kTopRight, kTopRight,
                                                      {-24.f, -24.f}, {230.f, 72.f});
    UiFactory::AddImage(money, UiPalette::Panel);
    engine::RectTransform& icon = UiFactory::Element("CoinIcon", money.GetTransform(), kLeft, kLeft,
                                                     {10.f, 0.f}, {56.f, 56.f});
    UiFactory::AddImage(icon, UiPalette::Gold, UiPalette::CoinSprite());
    // The icon ends at 66 units (10 + 56), so the text starts 12 further on and ends at 218 of the
    // panel's 230.
    engine::RectTransform& text = UiFactory::Element("MoneyText", money.GetTransform(), kLeft,
                                                     kLeft, {78.f, 0.f}, {140.f, 60.f});
    ui.moneyText = &UiFactory::AddLabel(text, "0", font, UiPalette::BodySize, UiPalette::Text,
                                        engine::TextAlignment::Left);
    text.GetGameObject().AddComponent<MoneyText>();

    // Created after the money panel, so coins under this layer are drawn over it.
    engine::RectTransform& coins = UiFactory::Stretch("Coins", canvas);
    engine::RectTransform& poolRect = UiFactory::Stretch(CoinsTakeUIManager::PoolName, canvas);
    ui.coinsPool =
        &poolRect.GetGameObject().AddComponent<engine::SpawnPool>(CoinsTakeUIManager::PoolName);

    // This object has no canvas parent, so everything it needs from the canvas is handed to it
    // below.
    auto& effect =
        engine::GameObject::Create("CoinsTakeUIManager").AddComponent<CoinsTakeUIManager>();
    effect.SetCoinTemplate(CoinTemplate());
    effect.SetToPoint(&icon);
    effect.SetParent(&coins);
    effect.SetCanvasScaler(&scaler);
    ui.coinsTakeUIManager = &effect;
}

// The lambda builds a whole new coin whenever it is called. It captures nothing, so the template
// can outlive this call.
engine::Template CoinTemplate() {
    return engine::Template("Coin", []() -> engine::GameObject& {
        engine::RectTransform& coin = engine::RectTransform::CreateObject("Coin");
        // Both anchors at the parent's lower left corner make the anchored position a plain offset
        // from that corner.
        coin.SetAnchors({0.f, 0.f}, {0.f, 0.f});
        coin.SetSizeDelta({56.f, 56.f});
        UiFactory::AddImage(coin, UiPalette::Gold, UiPalette::CoinSprite());
        coin.GetGameObject().AddComponent<CoinMover>().SetSpeed(kCoinSpeed);
        return coin.GetGameObject();
    });
}

}  // namespace LevelUiParts
