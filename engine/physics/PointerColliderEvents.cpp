/*
 * Polls mouse button 0 once per Update and turns its changes into handler calls on one remembered
 * object. Press picks that object by ray cast and stores it in pressed_, Update sends it drags,
 * and Release clears it.
 */
#include "engine/physics/PointerColliderEvents.h"

#include <exception>

#include "engine/core/Engine.h"
#include "engine/log/Debug.h"
#include "engine/physics/Collider.h"
#include "engine/physics/IMouseDownHandler.h"
#include "engine/physics/IMouseDragHandler.h"
#include "engine/physics/IMouseUpHandler.h"
#include "engine/render/Camera.h"

namespace engine {
namespace {

template <class Handler>
void Notify(const Ref<GameObject>& target, void (Handler::*method)()) {
    GameObject* object = target.Get();
    if (!object) {
        return;
    }
    // Handlers may add components; those wait for the next call.
    const size_t count = object->Components().size();
    // The target is tested again before each component, since a handler may have destroyed the
    // object.
    for (size_t i = 0; i < count && target; ++i) {
        Component* component = object->Components()[i];
        auto* handler = dynamic_cast<Handler*>(component);
        if (!handler || !component->IsActiveAndEnabled()) {
            continue;
        }
        try {
            (handler->*method)();
        } catch (const std::exception& error) {
            Debug::LogException(error, component, component->TypeName());
        }
    }
}

}  // namespace

void PointerColliderEvents::Update() {
    const Input& input = GetInput();
    const bool down = input.GetMouseButtonDown(0);
    const bool up = input.GetMouseButtonUp(0);
    // With both edges in one frame and a press still held, the old object gets its release here
    // and the new one gets its own below.
    if (down && up && pressed_) {
        Release();  // an earlier press ends before the new one
    }
    if (down) {
        Press();
    } else if (input.GetMouseButton(0) && !up) {
        Notify(pressed_, &IMouseDragHandler::OnMouseDrag);
    }
    if (up) {
        Release();
    }
}

void PointerColliderEvents::Press() {
    // Cleared first, so a press that finds nothing leaves no earlier object to receive drags.
    pressed_ = nullptr;
    Camera* camera = Camera::Main();
    if (!camera) {
        return;
    }
    const Input& input = GetInput();
    RaycastHit hit;
    const Ray ray = camera->ScreenPointToRay(input.MousePosition());
    if (!Physics::Raycast(ray, hit, maxDistance_, layerMask_ & camera->CullingMask())) {
        return;
    }
    pressed_ = &hit.collider->GetGameObject();
    Notify(pressed_, &IMouseDownHandler::OnMouseDown);
}

void PointerColliderEvents::Release() {
    // The field is emptied before the handlers run, so they already find no press held; the local
    // copy keeps the target.
    const Ref<GameObject> released = pressed_;
    pressed_ = nullptr;
    Notify(released, &IMouseUpHandler::OnMouseUp);
}

}  // namespace engine
