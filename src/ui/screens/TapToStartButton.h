#pragma once
// The full-screen area of the start screen: a press on it starts play. Put it on an element
// that receives pointer hits (an Image with raycast target on).

#include "engine/core/Component.h"
#include "engine/ui/PointerHandlers.h"

class TapToStartButton : public engine::Component, public engine::IPointerDownHandler {
public:
    // Runs OnClick when onPointerDown is on.
    void OnPointerDown(const engine::PointerEventData& eventData) override;
    // Closes StartGameMenu, opens GameplayMenu without focus, raises OnStartGame; with
    // destroyScript on, then removes this component (its object stays).
    void OnClick();

    void SetDestroyScript(bool destroyScript) { destroyScript_ = destroyScript; }
    void SetOnPointerDown(bool onPointerDown) { onPointerDown_ = onPointerDown; }

private:
    bool destroyScript_ = false;
    bool onPointerDown_ = true;
};
