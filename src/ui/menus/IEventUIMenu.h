#pragma once
// A menu that is told when the manager opens, closes, focuses or unfocuses it.

#include "src/ui/menus/IUIMenu.h"

namespace Menus {

class IEventUIMenu : public virtual IUIMenu {
public:
    virtual void OnOpen() = 0;
    virtual void OnClosed() = 0;
    virtual void OnFocused(bool focused) = 0;
};

}  // namespace Menus
