#pragma once
// The play screen: opened when play begins; carries the match slider and the done button.

#include "src/ui/menus/UIMenu.h"

class GameplayMenu : public Menus::UIMenu {};
