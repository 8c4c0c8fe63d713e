/*
 * Passes a routed click on to the listeners while the button accepts input.
 */
#include "engine/ui/Button.h"

#include "engine/core/GameObject.h"

namespace engine {

void Button::OnPointerClick(const PointerEventData&) {
    if (interactable_ && IsActiveAndEnabled()) {
        onClick_.Invoke();
    }
}

}  // namespace engine
