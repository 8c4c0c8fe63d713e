/*
 * While the component is enabled, Draw is subscribed to the immediate GUI's event, and it projects
 * both ends of each live debug line to screen pixels. Nothing is drawn while there is no main
 * camera.
 */
#include "content/showcase/DebugLinesOverlay.h"

#include "engine/debugdraw/DebugDraw.h"
#include "engine/gui/Gui.h"
#include "engine/gui/ImmediateGui.h"
#include "engine/render/Camera.h"

void DebugLinesOverlay::OnEnable() {
    engine::ImmediateGui::OnGui().Add(
        engine::Delegate<void()>::Bind<&DebugLinesOverlay::Draw>(this));
}

void DebugLinesOverlay::OnDisable() {
    // The binding must name the same method and object as in OnEnable for the subscription to be
    // found.
    engine::ImmediateGui::OnGui().Remove(
        engine::Delegate<void()>::Bind<&DebugLinesOverlay::Draw>(this));
}

void DebugLinesOverlay::Draw() {
    const engine::Camera* camera = engine::Camera::Main();
    if (!camera) {
        return;
    }
    // GUI pixels have their origin at the top left, y down.
    const auto screenHeight =
        static_cast<float>(engine::World::Current().GetInput().ScreenHeight());
    for (const engine::DebugLine& line : engine::DebugDraw::Lines()) {
        const engine::Vector3 from = camera->WorldToScreenPoint(line.start);
        const engine::Vector3 to = camera->WorldToScreenPoint(line.end);
        // Points at or behind the camera have no usable projection, so the whole line is skipped,
        // not clipped.
        if (from.z <= 0.f || to.z <= 0.f) {
            continue;
        }
        // On a screen 720 high, a y of 100 becomes 620.
        engine::Gui::OverlayLine({from.x, screenHeight - from.y}, {to.x, screenHeight - to.y},
                                 line.color);
    }
}
