#pragma once
// Where the character's face is on the screen: the box of its mesh's vertices as the main
// camera sees them, in pixels (origin bottom left).

#include <glm/common.hpp>

#include "engine/math/Rect.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace level_test {

// `inFront` is false when a vertex lies behind the camera's near plane (the box then means
// nothing).
inline engine::Rect FaceScreenBox(const engine::SkinnedMeshRenderer& face, bool& inFront) {
    const engine::Camera& camera = *engine::Camera::Main();
    const engine::Transform& transform = face.GetTransform();
    engine::Vector2 low{1e9f};
    engine::Vector2 high{-1e9f};
    inFront = true;
    for (const engine::Vector3& vertex : face.SharedMesh()->Vertices()) {
        const engine::Vector3 screen = camera.WorldToScreenPoint(transform.TransformPoint(vertex));
        inFront = inFront && screen.z > camera.NearClipPlane();
        low = glm::min(low, engine::Vector2(screen));
        high = glm::max(high, engine::Vector2(screen));
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

}  // namespace level_test
