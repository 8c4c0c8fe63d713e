/*
 * On a left press, projects a point above the character's root to the screen and toggles the
 * switch if the pointer is near enough. The switch is looked up once in Awake, and without it
 * clicks do nothing.
 */
#include "content/showcase/RagdollClick.h"

#include <glm/geometric.hpp>

#include "content/ragdoll/RagdollSwitch.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"

void RagdollClick::Awake() {
    switch_ = GetComponent<RagdollSwitch>();
}

bool RagdollClick::ClickPoint(engine::Vector2& point) const {
    const engine::Camera* camera = engine::Camera::Main();
    if (!camera) {
        return false;
    }
    const engine::Vector3 chest =
        GetTransform().Position() + engine::Vector3(0.f, ChestHeight, 0.f);
    const engine::Vector3 screen = camera->WorldToScreenPoint(chest);
    point = {screen.x, screen.y};
    // The point is written even when the result is false, so callers must test the result first.
    return screen.z > 0.f;
}

void RagdollClick::Update() {
    RagdollSwitch* ragdoll = switch_.Get();
    const engine::Input& input = engine::World::Current().GetInput();
    if (!ragdoll || !input.GetMouseButtonDown(0)) {
        return;
    }
    const engine::EventSystem* events = engine::EventSystem::Current();
    engine::Vector2 point;
    if ((events && events->IsPointerOverGameObject()) || !ClickPoint(point)) {
        return;
    }
    const glm::vec3 pointer = input.MousePosition();
    // Both points are in pixels, and the radius itself counts: an offset of 42 by 56 is exactly 70
    // and toggles.
    if (glm::distance(engine::Vector2(pointer.x, pointer.y), point) <= ClickRadius) {
        ragdoll->Toggle();
    }
}
