#pragma once
// The showcase's three pop-ups, one menu type each, so the menu conveyor queues them by type.

#include "src/ui/menus/GUIManager.h"
#include "src/ui/menus/UIMenu.h"

template <int N>
class ShowcasePopUp : public Menus::UIMenu {
public:
    static constexpr int Number = N;

    // Wired to the pop-up's close button.
    void CloseSelf() { Menus::GUIManager::Close(this); }
};

using ShowcasePopUp1 = ShowcasePopUp<1>;
using ShowcasePopUp2 = ShowcasePopUp<2>;
using ShowcasePopUp3 = ShowcasePopUp<3>;
