/*
 * Registers colliders with their world's BulletScene while enabled. Each enabling takes a fresh,
 * higher number, so a re-enabled collider loses its earlier place in ties.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/BulletScene.h"

namespace engine {
namespace {
uint64_t nextEnableOrder = 1;
}

void Collider::OnEnable() {
    enableOrder_ = nextEnableOrder++;
    detail::BulletScene::Of(*this).ColliderEnabled(*this);
}

void Collider::OnDisable() {
    detail::BulletScene::Of(*this).ColliderDisabled(*this);
}

void Collider::ShapeChanged() {
    // While disabled, setters only store values.
    if (registered_) {
        detail::BulletScene::Of(*this).ColliderReshaped(*this);
    }
}

}  // namespace engine
