#pragma once
// A button that starts the game over from the level scene.

#include "engine/core/Component.h"

class ResetButton : public engine::Component {
public:
    // Loads the scene with build index 0.
    void OnClick();
};
