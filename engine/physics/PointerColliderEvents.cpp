#include "engine/physics/PointerColliderEvents.h"

#include <exception>

#include "engine/core/Engine.h"
#include "engine/log/Debug.h"
#include "engine/physics/Collider.h"
#include "engine/physics/IMouseDownHandler.h"
#include "engine/render/Camera.h"

namespace engine {

void PointerColliderEvents::Update() {
    const Input& input = GetInput();
    if (!input.GetMouseButtonDown(0)) {
        return;
    }
    Camera* camera = Camera::Main();
    if (!camera) {
        return;
    }
    RaycastHit hit;
    Ray ray = camera->ScreenPointToRay(input.MousePosition());
    if (!Physics::Raycast(ray, hit, maxDistance_, layerMask_ & camera->CullingMask())) {
        return;
    }
    GameObject& target = hit.collider->GetGameObject();
    // Handlers may add components; those wait for the next press.
    const size_t count = target.Components().size();
    for (size_t i = 0; i < count; ++i) {
        Component* component = target.Components()[i];
        auto* handler = dynamic_cast<IMouseDownHandler*>(component);
        if (!handler || !component->IsActiveAndEnabled()) {
            continue;
        }
        try {
            handler->OnMouseDown();
        } catch (const std::exception& error) {
            Debug::LogException(error, component, component->TypeName());
        }
    }
}

}  // namespace engine
