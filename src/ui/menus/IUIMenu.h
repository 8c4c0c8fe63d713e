#pragma once
// What the menu manager knows of a screen: its name, whether it is shown, and its place in the
// UI hierarchy. Every menu is also an engine component; the manager keeps menus through weak
// handles, so a destroyed menu counts as none.

#include <string>

namespace engine {
class RectTransform;
}

namespace Menus {

class IUIMenu {
public:
    virtual ~IUIMenu() = default;

    virtual const std::string& Name() const = 0;
    // The menu's own active flag (not whether its parents are active): open exactly when true.
    virtual bool IsActive() const = 0;
    // The menu's rectangle transform (the `transform` of the menu), or nullptr without one.
    virtual engine::RectTransform* GetRectTransform() const = 0;
};

}  // namespace Menus
