/*
 * Update turns a left-button press and its release into one call of the switch's Toggle. The press
 * is tested against the projected chest point and remembered with its place. The release only
 * measures how far the pointer went, so the character may move in between.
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
    // Behind the camera the point is still written, so callers must check the result before using
    // it.
    return screen.z > 0.f;
}

bool RagdollClick::PressedOnCharacter(engine::Vector2 pointer) const {
    const engine::EventSystem* events = engine::EventSystem::Current();
    engine::Vector2 point;
    return !(events && events->IsPointerOverGameObject()) && ClickPoint(point) &&
           glm::distance(pointer, point) <= ClickRadius;
}

void RagdollClick::Update() {
    RagdollSwitch* ragdoll = switch_.Get();
    const engine::Input& input = engine::World::Current().GetInput();
    const glm::vec3 mouse = input.MousePosition();
    const engine::Vector2 pointer(mouse.x, mouse.y);
    if (input.GetMouseButtonDown(0)) {
        pressed_ = PressedOnCharacter(pointer);
        pressedAt_ = pointer;
    }
    // Tested after the press block, so a press and release within one frame still count.
    if (!input.GetMouseButtonUp(0) || !pressed_) {
        return;
    }
    // Cleared before the distance test, so a release too far away also ends the press.
    pressed_ = false;
    if (ragdoll && glm::distance(pointer, pressedAt_) <= ClickSlop) {
        ragdoll->Toggle();
    }
}
