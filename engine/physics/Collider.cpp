#include "engine/physics/Collider.h"

#include "engine/render/ComponentRegistry.h"

namespace engine {

void Collider::OnEnable() {
    ComponentRegistry<Collider>::Join(this);
}

void Collider::OnDisable() {
    ComponentRegistry<Collider>::Leave(this);
}

}  // namespace engine
