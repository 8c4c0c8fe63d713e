/*
 * Static front for the current world's BulletScene, screening out unusable rays before they reach
 * it.
 */
#include "engine/physics/Physics.h"

#include "engine/core/Engine.h"
#include "engine/physics/BulletScene.h"

namespace engine {

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask) {
    // The negated comparison also rejects NaN, which fails every comparison. The world check must
    // precede World::Current() below.
    if (!(maxDistance >= 0.f) || ray.direction == Vector3(0.f) || !World::HasCurrent()) {
        return false;
    }
    return detail::BulletScene::Of(World::Current()).Raycast(ray, maxDistance, layerMask, hit);
}

bool Physics::Raycast(const Ray& ray, float maxDistance, int layerMask) {
    RaycastHit ignored;
    return Raycast(ray, ignored, maxDistance, layerMask);
}

Vector3 Physics::Gravity() {
    return detail::BulletScene::Of(World::Current()).Gravity();
}

void Physics::SetGravity(Vector3 gravity) {
    detail::BulletScene::Of(World::Current()).SetGravity(gravity);
}

}  // namespace engine
