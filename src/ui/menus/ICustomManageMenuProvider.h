#pragma once
// A menu that shows and hides itself: the manager calls these instead of switching the menu's
// object on or off. IsActive must read true after ProvideOpen and false after ProvideClose.

#include "src/ui/menus/IUIMenu.h"

namespace Menus {

class ICustomManageMenuProvider : public virtual IUIMenu {
public:
    virtual void ProvideOpen() = 0;
    virtual void ProvideClose() = 0;
};

}  // namespace Menus
