/*
 * Reports presses, moves and releases to the engine's input and remembers the position and whether
 * the pointer is held. A tap takes two calls: Tap presses, and a later FinishTap releases.
 */
#include "app/facesculpt/autoplay/AutoplayPointer.h"

#include "engine/platform/Input.h"

namespace app {

bool AutoplayPointer::FinishTap() {
    if (!tapPending_) {
        return false;
    }
    tapPending_ = false;
    Release();
    return true;
}

void AutoplayPointer::Tap(glm::vec2 position) {
    Press(position);
    tapPending_ = true;
}

void AutoplayPointer::Press(glm::vec2 position) {
    position_ = position;
    held_ = true;
    input_.PointerDown(position);
}

void AutoplayPointer::MoveTo(glm::vec2 position) {
    position_ = position;
    input_.PointerMove(position);
}

void AutoplayPointer::Release() {
    if (!held_) {
        return;
    }
    held_ = false;
    // The release lands at the last position pressed or moved to.
    input_.PointerUp(position_);
}

}  // namespace app
