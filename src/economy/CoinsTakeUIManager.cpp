/*
 * Launches pooled coins that fly to the counter and carry the reward with them: the balance grows
 * as each CoinMover arrives, not when it is spawned. A burst scatters its coins around a canvas
 * position and splits the reward, while a pickup in the world is first projected through the main
 * camera into canvas units. Both take coins through SpawnCoin, from a pool that is filled on
 * waking or, failing that, at Start.
 */
#include "src/economy/CoinsTakeUIManager.h"

#include <stdexcept>

#include "engine/core/Engine.h"
#include "engine/pool/PoolManager.h"
#include "engine/render/Camera.h"
#include "src/economy/CoinMover.h"

void CoinsTakeUIManager::GetManyCoinsInScreen(engine::Vector2 spawnPosition, int countReward,
                                              int count, float radius) {
    // Also keeps the division below from dividing by zero; the reward is not credited in this
    // case.
    if (count <= 0) {
        return;
    }
    // Rounds towards zero, and the last coin makes up the difference: 10 over 3 coins gives 3, 3
    // and 4, and 2 over 5 gives four coins worth 0 and one worth 2.
    const int share = countReward / count;
    const engine::Vector3 target = toPoint_->GetTransform().Position();
    engine::Random& random = engine::GetRandom();
    for (int i = 0; i < count; ++i) {
        CoinMover& coin = SpawnCoin();
        // Parented before it is placed, because an anchored position is relative to the parent.
        coin.GetTransform().SetParent(&parent_->GetTransform(), true);
        coin.GetGameObject().SetActive(true);
        // The two axes are drawn independently, so coins fill a square of side twice the radius,
        // not a circle.
        const float dx = random.Range(-radius, radius);
        const float dy = random.Range(-radius, radius);
        coin.GetComponent<engine::RectTransform>()->SetAnchoredPosition(
            {spawnPosition.x + dx, spawnPosition.y + dy});
        const bool last = i == count - 1;
        coin.MoveAt(target, last ? countReward - share * (count - 1) : share);
    }
}

void CoinsTakeUIManager::OnTakeOneCoinInWorld(engine::Vector3 worldPosition) {
    const engine::Camera* camera = engine::Camera::Main();
    if (!camera) {
        throw engine::MissingReferenceError("CoinsTakeUIManager needs a main camera");
    }
    const engine::Vector3 screenPoint = camera->WorldToScreenPoint(worldPosition);
    // Camera and screen size are checked before a coin is taken, so a failure there leaves no
    // stray coin behind.
    const engine::Vector2 anchored = ScreenToCanvas({screenPoint.x, screenPoint.y});
    CoinMover& coin = SpawnCoin();
    coin.GetGameObject().SetActive(true);
    coin.GetComponent<engine::RectTransform>()->SetAnchoredPosition(anchored);
    coin.MoveAt(toPoint_->GetTransform().Position(), 1);
}

// With the scene's build when the pool woke first, so the first frame has less to do.
void CoinsTakeUIManager::AwakeSingletone() {
    preloaded_ = TryPreload();
}

// By Start every pool of the scene has registered.
void CoinsTakeUIManager::Start() {
    if (!preloaded_) {
        // Set before the attempt, whatever its result, so there is no further try after Start.
        preloaded_ = true;
        TryPreload();
    }
}

bool CoinsTakeUIManager::TryPreload() {
    const engine::Ref<engine::SpawnPool> pool = engine::PoolManager::Pools(PoolName);
    if (!pool || !coinTemplate_) {
        return false;  // reported by the first spawn
    }
    pool->Preload(coinTemplate_, PreloadedCoins);
    if (parent_) {
        // Room for the burst coins that will be parented here.
        parent_->GetTransform().ReserveChildren(PreloadedCoins);
    }
    return true;
}

engine::Vector2 CoinsTakeUIManager::ScreenToCanvas(engine::Vector2 pixels) const {
    const engine::Input& input = engine::GetInput();
    const engine::Vector2 screen{static_cast<float>(input.ScreenWidth()),
                                 static_cast<float>(input.ScreenHeight())};
    if (!(screen.x > 0.f && screen.y > 0.f)) {
        throw std::logic_error("CoinsTakeUIManager: the screen has no size yet");
    }
    // The canvas's own scale, one factor for both axes, so a coin lands where the point is
    // on any screen shape.
    return pixels / canvasScaler_->ScaleFactorFor(screen);
}

CoinMover& CoinsTakeUIManager::SpawnCoin() {
    const engine::Ref<engine::SpawnPool> pool = engine::PoolManager::Pools(PoolName);
    engine::GameObject& instance = pool->Spawn(coinTemplate_);
    CoinMover* coin = instance.GetComponent<CoinMover>();
    if (!coin || !instance.GetComponent<engine::RectTransform>()) {
        // Hands the unusable instance back before throwing, so repeated failures do not drain the
        // pool.
        pool->Despawn(instance);
        throw std::invalid_argument("CoinsTakeUIManager: the coin template \"" +
                                    coinTemplate_.Name() +
                                    "\" needs a CoinMover and a RectTransform on its root");
    }
    return *coin;
}
