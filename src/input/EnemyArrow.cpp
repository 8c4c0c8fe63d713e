#include "src/input/EnemyArrow.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/log/Debug.h"
#include "engine/platform/Screen.h"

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
    if (!target || !target->GetGameObject().ActiveInHierarchy() || !arrow.ScreenPosition(s)) {
        arrow.SetActiveArrow(false);
        return;
    }
    const float width = static_cast<float>(engine::Screen::width());
    const float height = static_cast<float>(engine::Screen::height());
    if (borderShowX <= s.x && s.x <= width - borderShowX && borderShowY <= s.y &&
        s.y <= height - borderShowY) {
        arrow.SetActiveArrow(false);
        return;
    }
    arrow.SetActiveArrow(true);
    arrow.Rotation();
    arrow.GetTransform().SetPosition({std::clamp(s.x, borderX, std::max(borderX, width - borderX)),
                                      std::clamp(s.y, borderY, std::max(borderY, height - borderY)),
                                      0.f});
}
