/*
 * Works out where an on-screen arrow belongs and how it is turned from the world positions of a
 * player and a target. Init must come first, as it supplies both transforms and the camera.
 * Direction feeds both placement and rotation, and returns zero once either transform is gone.
 */
#include "src/input/Arrow.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/core/Engine.h"
#include "engine/math/Quat.h"

void Arrow::Init(engine::Transform* targetTransform, engine::Transform* playerTransform,
                 engine::Color color) {
    target = targetTransform;
    player = playerTransform;
    if (engine::Image* arrowImage = image.Get()) {
        arrowImage->SetColor(color);
    }
    camera = engine::Camera::Main();
    SetActiveArrow(false);
}

void Arrow::SetActiveArrow(bool value) {
    if (GetGameObject().ActiveSelf() != value) {
        GetGameObject().SetActive(value);
    }
}

engine::Vector3 Arrow::Direction() const {
    const engine::Transform* to = target.Get();
    const engine::Transform* from = player.Get();
    return to && from ? to->Position() - from->Position() : engine::Vector3(0.f);
}

bool Arrow::ScreenPosition(engine::Vector3& screenPoint) const {
    const engine::Camera* cam = camera.Get();
    const engine::Transform* from = player.Get();
    if (!cam || !from) {
        return false;
    }
    const engine::Vector3 d = Direction();
    // A target 100 units away is anchored 40 units from the player; one 25 units away is its own
    // anchor.
    const engine::Vector3 anchor =
        from->Position() + engine::Vec3::Normalized(d) * std::min(glm::length(d), kAnchorDistance);
    screenPoint = cam->WorldToScreenPoint(anchor);
    return true;
}

// Without a camera or player this returns zero, which callers cannot tell from a real point; the
// bool overload can.
engine::Vector3 Arrow::ScreenPosition() const {
    engine::Vector3 point(0.f);
    ScreenPosition(point);
    return point;
}

void Arrow::Rotation() {
    const engine::Vector3 d = Direction();
    engine::Transform& transform = GetTransform();
    if (d != engine::Vector3(0.f)) {
        // Height is ignored: a target along +x gives 0 degrees, one along +z gives 90.
        transform.SetRotation(
            engine::Quat::AngleAxis(std::atan2(d.z, d.x) * kRadToDeg, {0.f, 0.f, 1.f}));
        return;
    }
    // Covers a share of the remaining turn each frame: at 0.016 s, 0.16 of it.
    transform.SetRotation(engine::Quat::Slerp(transform.Rotation(), engine::Quat::Identity(),
                                              engine::Time::DeltaTime() * kEaseBackSpeed));
}
