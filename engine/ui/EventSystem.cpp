/*
 * Turns the polled state of mouse button 0 into handler calls on UI objects. Each frame the front
 * system of the world's list refreshes position and delta, then runs Press, Move and Release in
 * that order, so a quick tap passes through all of them. They share data_, which holds the objects
 * chosen at the press, and eligibleForClick_, which a drag clears. Handlers are found by climbing
 * the parents from the hit object, then called on the components there that implement the
 * interface.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <exception>
#include <vector>

#include <glm/geometric.hpp>

#include "engine/core/World.h"
#include "engine/core/WorldService.h"
#include "engine/log/Debug.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {
namespace {

// A world's enabled event systems in the order they were enabled; kept by OnEnable and
// OnDisable.
struct EventSystemList : WorldService {
    explicit EventSystemList(World&) {}
    std::vector<EventSystem*> systems;
};

std::vector<EventSystem*>& Registry(World& world) {
    return world.Service<EventSystemList>().systems;
}

template <class Handler>
bool Handles(const GameObject& object) {
    const std::vector<Component*>& components = object.Components();
    return std::any_of(components.begin(), components.end(), [](const Component* component) {
        // The cast goes sideways from Component to an unrelated interface, so it is resolved at
        // run time. Inactive or disabled components don't count, which lets the search climb past
        // an object whose handlers are all switched off.
        return dynamic_cast<const Handler*>(component) && component->IsActiveAndEnabled();
    });
}

// The object itself or its nearest parent with an active handler, or nullptr.
template <class Handler>
GameObject* FindHandler(GameObject* object) {
    for (Transform* t = object ? &object->GetTransform() : nullptr; t; t = t->Parent()) {
        if (Handles<Handler>(t->GetGameObject())) {
            return &t->GetGameObject();
        }
    }
    return nullptr;
}

// Calls the handler on every active and enabled component of `target` implementing it.
template <class Handler>
void Execute(GameObject* target, void (Handler::*method)(const PointerEventData&),
             const PointerEventData& data) {
    if (!target) {
        return;
    }
    const std::vector<Component*>& components = target->Components();
    // Indexing with the size read on each pass leaves no iterator to be invalidated when a handler
    // adds a component.
    for (size_t i = 0; i < components.size(); ++i) {
        Component* component = components[i];
        auto* handler = dynamic_cast<Handler*>(component);
        if (!handler || !component->IsActiveAndEnabled()) {
            continue;
        }
        try {
            (handler->*method)(data);
        } catch (const std::exception& error) {
            Debug::LogException(error, component, component->TypeName());
        }
    }
}

}  // namespace

EventSystem* EventSystem::Current() {
    if (!World::HasCurrent()) {
        return nullptr;
    }
    const std::vector<EventSystem*>& systems = Registry(World::Current());
    return systems.empty() ? nullptr : systems.front();
}

bool EventSystem::IsPointerOverGameObject() const {
    return TargetUnderPointer() != nullptr;
}

void EventSystem::OnEnable() {
    Registry(GetWorld()).push_back(this);
    // Starts from the present position so that the first delta leaves out movement made while
    // disabled.
    lastPosition_ = Vector2(GetWorld().GetInput().MousePosition());
}

void EventSystem::OnDisable() {
    std::erase(Registry(GetWorld()), this);
    // Forgets the gesture: a button still held when the system is enabled again has no press
    // holder or drag candidate.
    data_ = {};
    eligibleForClick_ = false;
}

GameObject* EventSystem::TargetUnderPointer() const {
    const Vector2 position(GetWorld().GetInput().MousePosition());
    Graphic* graphic = Canvas::RaycastTopmost(position);
    return graphic ? &graphic->GetGameObject() : nullptr;
}

void EventSystem::Update() {
    if (Current() != this) {
        return;
    }
    const Input& input = GetWorld().GetInput();
    data_.position = Vector2(input.MousePosition());
    data_.delta = data_.position - lastPosition_;
    lastPosition_ = data_.position;
    const bool pressed = input.GetMouseButtonDown(0);
    const bool released = input.GetMouseButtonUp(0);
    if (!pressed && !released && !input.GetMouseButton(0)) {
        return;
    }
    // The raycast runs only in frames with a press or release. A held drag needs none, as Move
    // uses the stored object and so keeps following the pointer outside it.
    GameObject* target = pressed || released ? TargetUnderPointer() : nullptr;
    if (pressed) {
        Press(target);
    }
    Move();
    if (released) {
        Release(target);
    }
}

void EventSystem::Press(GameObject* target) {
    data_.pressPosition = data_.position;
    data_.dragging = false;
    data_.pointerPress = nullptr;
    GameObject* downHandler = FindHandler<IPointerDownHandler>(target);
    Execute(downHandler, &IPointerDownHandler::OnPointerDown, data_);
    // An object with only a click handler must hold the press too, because Release compares the
    // click target with it.
    data_.pointerPress = downHandler ? downHandler : FindHandler<IPointerClickHandler>(target);
    data_.pointerDrag = FindHandler<IDragHandler>(target);
    eligibleForClick_ = true;
}

void EventSystem::Move() {
    GameObject* drag = data_.pointerDrag.Get();
    if (!drag) {
        return;
    }
    const float threshold = static_cast<float>(pixelDragThreshold_);
    const Vector2 travel = data_.position - data_.pressPosition;
    // Compares squares to avoid a root: with the default threshold of 10, a travel of (6, 8) gives
    // 36 + 64 = 100 and begins the drag.
    if (!data_.dragging && glm::dot(travel, travel) >= threshold * threshold) {
        data_.dragging = true;
        eligibleForClick_ = false;
        Execute(drag, &IBeginDragHandler::OnBeginDrag, data_);
        if (GameObject* press = data_.pointerPress.Get(); press && press != drag) {
            // Cleared before the call so that Release doesn't send this object a second
            // OnPointerUp.
            data_.pointerPress = nullptr;
            Execute(press, &IPointerUpHandler::OnPointerUp, data_);
        }
    }
    if (data_.dragging && data_.delta != Vector2(0.f)) {
        Execute(drag, &IDragHandler::OnDrag, data_);
    }
}

void EventSystem::Release(GameObject* target) {
    GameObject* press = data_.pointerPress.Get();
    Execute(press, &IPointerUpHandler::OnPointerUp, data_);
    if (press && eligibleForClick_ && FindHandler<IPointerClickHandler>(target) == press) {
        Execute(press, &IPointerClickHandler::OnPointerClick, data_);
    }
    if (data_.dragging) {
        Execute(data_.pointerDrag.Get(), &IEndDragHandler::OnEndDrag, data_);
    }
    // Cleared only after the calls above, so their handlers can still read the press, the drag
    // object and the dragging flag.
    data_.pointerPress = nullptr;
    data_.pointerDrag = nullptr;
    data_.dragging = false;
    eligibleForClick_ = false;
}

}  // namespace engine
