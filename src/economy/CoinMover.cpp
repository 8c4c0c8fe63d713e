/*
 * Flies a coin in a straight line, one step per frame, until the rest of the way fits in a single
 * step. That frame credits the share, tells the listeners and gives the coin up, in this order.
 */
#include "src/economy/CoinMover.h"

#include <glm/geometric.hpp>

#include "engine/core/Engine.h"
#include "engine/pool/PoolManager.h"
#include "src/economy/CoinsManager.h"
#include "src/economy/CoinsTakeUIManager.h"
#include "src/framework/NumberExtensions.h"
#include "src/framework/VectorExtensions.h"

void CoinMover::MoveAt(engine::Vector3 endPosition, int countReward) {
    countReward_ = countReward;
    endPosition_ = Extensions::ChangeZ(endPosition);
}

void CoinMover::Update() {
    engine::Transform& transform = GetTransform();
    const engine::Vector3 toEnd = endPosition_ - transform.Position();
    const float step = speed_ * engine::Time::DeltaTime();
    // With a step of 0 or more, passing this test means the distance is above 0, so normalize
    // never divides by zero.
    if (glm::length(toEnd) > step) {
        transform.SetPosition(transform.Position() + glm::normalize(toEnd) * step);
        return;
    }
    PrefsValue<int>& coins = CoinsManager::Instance()->CoinsCount;
    coins.SetValue(Extensions::SaturatingAdd(coins.Value(), countReward_));
    // The balance is credited even when the effect's manager is gone; only the notification is
    // skipped.
    if (CoinsTakeUIManager::InstanceIsNotNull()) {
        CoinsTakeUIManager::Instance()->OnCoinArrived().Invoke(countReward_);
    }
    // A coin the pool cannot take back is destroyed rather than credited again next frame.
    const engine::Ref<engine::SpawnPool> pool =
        engine::PoolManager::Pools(CoinsTakeUIManager::PoolName);
    if (!pool || !pool->Despawn(GetGameObject())) {
        engine::Object::Destroy(&GetGameObject());
    }
}
