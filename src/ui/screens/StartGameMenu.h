#pragma once
// The start screen: shown when the level's scene loads, closed by the tap-to-start area.

#include "src/ui/menus/UIMenu.h"

class StartGameMenu : public Menus::UIMenu {};
