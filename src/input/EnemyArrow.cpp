/*
 * AddArrow clones the template and keeps a reference to each copy's Arrow, and Update passes the
 * live ones to Follow every frame. Follow takes the projected anchor from the Arrow, corrects it
 * when it lies behind the camera, and then either hides the arrow or turns it and clamps it inside
 * the borders.
 */
#include "src/input/EnemyArrow.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Screen.h"
#include "engine/log/Debug.h"

namespace {

// A point behind the camera projects mirrored through the screen's centre and may even land
// on screen. Flip it back and push it well past the edges, so the arrow shows on the side the
// target really is (straight behind: the bottom edge).
engine::Vector3 BeyondTheEdgesWhenBehind(engine::Vector3 s, float width, float height) {
    if (s.z >= 0.f) {
        return s;
    }
    constexpr float kPastTheEdges = 2.f;  // twice the distance from the centre to an edge
    constexpr float kMinReach = 1e-6f;
    const engine::Vector2 centre(width * 0.5f, height * 0.5f);
    // Centre minus point undoes the mirroring. On a 1000 by 800 screen, (600, 400) gives (-100,
    // 0), a reach of 0.2 and a scale of 10, so the result is (-500, 400), past the left edge.
    engine::Vector2 fromCentre = centre - engine::Vector2(s.x, s.y);
    // The larger offset as a fraction of the half-size, where 1 lies on an edge; the floor of 1
    // avoids dividing by a zero-sized screen.
    const float reach = std::max(std::abs(fromCentre.x) / std::max(centre.x, 1.f),
                                 std::abs(fromCentre.y) / std::max(centre.y, 1.f));
    fromCentre = reach < kMinReach ? engine::Vector2(0.f, -centre.y * kPastTheEdges)
                                   : fromCentre * (kPastTheEdges / reach);
    return {centre.x + fromCentre.x, centre.y + fromCentre.y, s.z};
}

}  // namespace

void EnemyArrow::AddArrow(engine::Transform* target, engine::Transform* player,
                          engine::Color color) {
    if (!arrowTemplate) {
        engine::Debug::LogError("EnemyArrow has no arrow template", this);
        return;
    }
    engine::GameObject& copy = arrowTemplate.Instantiate(&GetTransform());
    Arrow* arrow = copy.GetComponent<Arrow>();
    if (!arrow) {
        engine::Debug::LogError(
            "EnemyArrow: the arrow template '" + arrowTemplate.Name() + "' has no Arrow component",
            this);
        // The copy already sits under this object, so it must go or it would stay there untracked.
        engine::Object::Destroy(&copy);
        return;
    }
    arrow->Init(target, player, color);
    arrows.emplace_back(arrow);
}

void EnemyArrow::Update() {
    for (const engine::Ref<Arrow>& arrow : arrows) {
        if (Arrow* live = arrow.Get()) {
            Follow(*live);
        }
    }
}

void EnemyArrow::Follow(Arrow& arrow) const {
    const engine::Transform* target = arrow.Target();
    engine::Vector3 s;
    // The order matters: the target is checked before it is used, and s holds a usable point only
    // when ScreenPosition returns true.
    if (!target || !target->GetGameObject().ActiveInHierarchy() || !arrow.ScreenPosition(s)) {
        arrow.SetActiveArrow(false);
        return;
    }
    const float width = static_cast<float>(engine::Screen::Width());
    const float height = static_cast<float>(engine::Screen::Height());
    s = BeyondTheEdgesWhenBehind(s, width, height);
    // With a margin of -10 and a width of 1000, x = 1005 still counts as on screen, while 1011
    // shows the arrow.
    if (borderShowX <= s.x && s.x <= width - borderShowX && borderShowY <= s.y &&
        s.y <= height - borderShowY) {
        arrow.SetActiveArrow(false);
        return;
    }
    arrow.SetActiveArrow(true);
    arrow.Rotation();
    // std::clamp needs its lower bound not above the upper one. At width 100 and border 80 the
    // upper bound would be 20, so std::max raises it to 80.
    arrow.GetTransform().SetPosition({std::clamp(s.x, borderX, std::max(borderX, width - borderX)),
                                      std::clamp(s.y, borderY, std::max(borderY, height - borderY)),
                                      0.f});
}
