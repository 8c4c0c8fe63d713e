#pragma once
// The coin fly-in effect: coins drawn from the pool "CoinsPool" appear on screen, fly to the
// balance label and credit their shares of a reward on arrival. The shares add up to the
// reward exactly: every coin gets reward / count (truncated), the last one the rest.

#include "engine/core/CallbackList.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/math/Vector.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "src/framework/Singleton.h"

class CoinMover;

class CoinsTakeUIManager : public Singleton<CoinsTakeUIManager> {
public:
    static constexpr char PoolName[] = "CoinsPool";

    // `count` coins under the coins' parent, each placed at spawnPosition (anchored
    // coordinates) plus an offset drawn from -radius..radius on x, then on y. Nothing for a
    // count of 0 or less.
    void GetManyCoinsInScreen(engine::Vector2 spawnPosition, int countReward = 0, int count = 10,
                              float radius = 150);
    // One coin at the screen point of a world position (main camera), crediting 1. Throws
    // engine::MissingReferenceError without a main camera, std::logic_error while the screen
    // has no size.
    void OnTakeOneCoinInWorld(engine::Vector3 worldPosition);
    // A screen point in pixels as the coins' anchored coordinates: divided by the canvas
    // scaler's scale on the current screen. Throws std::logic_error while the screen has no
    // size.
    engine::Vector2 ScreenToCanvas(engine::Vector2 pixels) const;

    // Scene content: the coin (its root carries a CoinMover), where coins fly to, where they
    // appear, and the scaler whose reference resolution maps screen pixels to the UI.
    void SetCoinTemplate(engine::Template coinTemplate) { coinTemplate_ = std::move(coinTemplate); }
    void SetToPoint(engine::Ref<engine::RectTransform> toPoint) { toPoint_ = toPoint; }
    void SetParent(engine::Ref<engine::RectTransform> parent) { parent_ = parent; }
    void SetCanvasScaler(engine::Ref<engine::CanvasScaler> canvasScaler) {
        canvasScaler_ = canvasScaler;
    }

    // Told with a coin's share when the coin reaches the balance, after the share is credited.
    engine::CallbackList<int>& OnCoinArrived() { return onCoinArrived_; }

    // Coins made ready before play, so a reward's fly-in allocates nothing: the default
    // count of GetManyCoinsInScreen.
    static constexpr int PreloadedCoins = 10;

protected:
    void AwakeSingletone() override;
    void Start() override;

private:
    // Preloads the coins when the scene's pool has registered; true when it did.
    bool TryPreload();

    // A coin spawned under the pool's object. Throws std::invalid_argument when the
    // template's root lacks a CoinMover or a RectTransform.
    CoinMover& SpawnCoin();

    engine::Template coinTemplate_;
    engine::CallbackList<int> onCoinArrived_;
    engine::Ref<engine::RectTransform> toPoint_;
    engine::Ref<engine::RectTransform> parent_;
    engine::Ref<engine::CanvasScaler> canvasScaler_;
    bool preloaded_ = false;
};
