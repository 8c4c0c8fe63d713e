#include "app/facesculpt/autoplay/AutoplayTargets.h"

#include <array>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "src/sculpting/BlendInteraction.h"

namespace app {
namespace {

// Sample places across a rectangle, the middle first.
constexpr std::array<float, 5> kFractions{0.5f, 0.3f, 0.7f, 0.15f, 0.85f};

// The collider a press at `point` reaches, or nullptr (also without a main camera).
engine::Collider* ColliderUnder(glm::vec2 point) {
    engine::Camera* camera = engine::Camera::Main();
    if (!camera) {
        return nullptr;
    }
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(camera->ScreenPointToRay({point, 0.f}), hit)) {
        return nullptr;
    }
    return hit.collider;
}

}  // namespace

bool IsFreePressPoint(glm::vec2 point) {
    return !engine::Canvas::RaycastTopmost(point) && !ColliderUnder(point);
}

std::optional<glm::vec2> PressPointOn(const engine::GameObject& target) {
    const auto* rect = target.GetComponent<engine::RectTransform>();
    if (!rect || !target.ActiveInHierarchy()) {
        return std::nullopt;
    }
    const engine::Rect area = rect->ScreenRect();
    // Better a point that misses the colliders too; the UI press matters more.
    for (bool avoidColliders : {true, false}) {
        for (float fy : kFractions) {
            for (float fx : kFractions) {
                const glm::vec2 point{area.x + area.width * fx, area.y + area.height * fy};
                const engine::Graphic* top = engine::Canvas::RaycastTopmost(point);
                if (top && top->GetTransform().IsChildOf(target.GetTransform()) &&
                    !(avoidColliders && ColliderUnder(point))) {
                    return point;
                }
            }
        }
    }
    return std::nullopt;
}

std::optional<glm::vec2> ZonePressPoint(const BlendInteraction& zone) {
    const auto* collider = zone.GetComponent<engine::BoxCollider>();
    engine::Camera* camera = engine::Camera::Main();
    if (!collider || !collider->IsActiveAndEnabled() || !camera) {
        return std::nullopt;
    }
    const glm::vec3 screen =
        camera->WorldToScreenPoint(zone.GetTransform().TransformPoint(collider->Center()));
    const glm::vec2 point{screen.x, screen.y};
    const engine::Collider* hit = ColliderUnder(point);
    if (screen.z <= 0.f || !hit || &hit->GetGameObject() != &zone.GetGameObject()) {
        return std::nullopt;
    }
    return point;
}

std::optional<glm::vec2> FreePressPoint(glm::vec2 screen, float margin) {
    // Low on the screen first: the face is in the middle and the menus' controls sit at the
    // top and the very bottom.
    constexpr std::array<float, 6> rows{0.3f, 0.4f, 0.2f, 0.6f, 0.7f, 0.5f};
    for (float fy : rows) {
        for (float fx : kFractions) {
            const glm::vec2 point{margin + (screen.x - 2.f * margin) * fx,
                                  margin + (screen.y - 2.f * margin) * fy};
            if (IsFreePressPoint(point)) {
                return point;
            }
        }
    }
    return std::nullopt;
}

}  // namespace app
