#include "engine/physics/Physics.h"

#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/render/ComponentRegistry.h"

namespace engine {

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask) {
    if (!(maxDistance >= 0.f) || ray.direction == Vector3(0.f)) {
        return false;
    }
    RaycastHit nearest;
    bool found = false;
    for (Collider* collider : ComponentRegistry<Collider>::All()) {
        uint32_t layerBit = 1u << collider->GetGameObject().Layer();
        if (!collider->IsActiveAndEnabled() || !(static_cast<uint32_t>(layerMask) & layerBit)) {
            continue;
        }
        RaycastHit candidate;
        if (collider->Raycast(ray, maxDistance, candidate) &&
            candidate.distance < nearest.distance) {
            nearest = candidate;
            found = true;
        }
    }
    if (found) {
        hit = nearest;
    }
    return found;
}

bool Physics::Raycast(const Ray& ray, float maxDistance, int layerMask) {
    RaycastHit ignored;
    return Raycast(ray, ignored, maxDistance, layerMask);
}

}  // namespace engine
