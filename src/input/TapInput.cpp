/*
 * Raises press and release events from the primary button, then refreshes the held flag, so
 * listeners still read its previous value.
 */
#include "src/input/TapInput.h"

#include "engine/core/Engine.h"

void TapInput::Update() {
    const engine::Input& input = engine::GetInput();
    if (input.GetMouseButtonDown(0)) {
        OnTapDown.Invoke();
    } else if (input.GetMouseButtonUp(0)) {
        OnTapUp.Invoke();
    }
    isTapped = input.GetMouseButton(0);
}
