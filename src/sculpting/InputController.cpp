/*
 * While button 0 is held, each delta is measured from the previous frame, because the start point
 * moves along with the pointer: x going from 100 to 130 gives 30.
 */
#include "src/sculpting/InputController.h"

#include "engine/core/Engine.h"

void InputController::Update() {
    const engine::Input& input = engine::GetInput();
    const glm::vec2 position(input.MousePosition());
    if (input.GetMouseButtonDown(0)) {
        startClickPosition_ = position;
    }
    if (input.GetMouseButton(0)) {
        currentClickPosition_ = position;
        deltaClickPosition_ = currentClickPosition_ - startClickPosition_;
        startClickPosition_ = position;
    }
    if (input.GetMouseButtonUp(0)) {
        deltaClickPosition_ = glm::vec2(0.f);
    }
}
