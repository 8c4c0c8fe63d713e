/*
 * Lists a light in the shared registry from OnEnable until OnDisable.
 */
#include "engine/render/Light.h"

#include "engine/render/ComponentRegistry.h"

namespace engine {

void Light::OnEnable() {
    ComponentRegistry<Light>::Join(this);
}

void Light::OnDisable() {
    ComponentRegistry<Light>::Leave(this);
}

}  // namespace engine
