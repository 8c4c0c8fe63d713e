/*
 * Each late update projects the followed transform to screen pixels, then places the label there
 * in canvas units.
 */
#include "content/bot/HeadLabel.h"

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

void HeadLabel::LateUpdate() {
    engine::Transform* head = head_.Get();
    if (!head || head->GetGameObject().IsDestroying()) {
        engine::Object::Destroy(&GetGameObject());
        return;
    }
    engine::Graphic* graphic = GetComponent<engine::Graphic>();
    const engine::Camera* camera = engine::Camera::Main();
    auto* rect = GetGameObject().GetComponent<engine::RectTransform>();
    if (!graphic || !camera || !rect) {
        return;
    }
    const engine::Vector3 screen = camera->WorldToScreenPoint(head->Position());
    // Only the graphic is switched off, so this update keeps running and can show it again.
    graphic->SetEnabled(screen.z > 0.f);
    const engine::Canvas* canvas = graphic->GetCanvas();
    const float scale = canvas ? canvas->ScaleFactor() : 1.f;
    // At canvas scale 2, pixel 400 becomes 200 units.
    rect->SetAnchoredPosition(engine::Vector2(screen.x, screen.y) / scale);
}
