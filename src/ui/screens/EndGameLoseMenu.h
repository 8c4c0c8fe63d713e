#pragma once
// The lose screen. Its button goes back to the level scene.

#include "src/ui/menus/UIMenu.h"

class EndGameLoseMenu : public Menus::UIMenu {
public:
    // Loads the scene with build index 0.
    void NextClick();
};
