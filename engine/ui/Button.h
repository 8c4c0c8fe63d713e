#pragma once
// A clickable element: a click (press and release on it, see EventSystem) calls the OnClick
// listeners in the order they were added. A disabled or non-interactable button ignores
// clicks.

#include "engine/core/CallbackList.h"
#include "engine/core/Component.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {

class Button : public Component, public IPointerClickHandler {
public:
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool interactable) { interactable_ = interactable; }

    CallbackList<>& OnClick() { return onClick_; }

    void OnPointerClick(const PointerEventData& eventData) override;

private:
    CallbackList<> onClick_;
    bool interactable_ = true;
};

}  // namespace engine
