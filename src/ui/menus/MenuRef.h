#pragma once
// A weak handle to a menu: the menu's component for the liveness test, and the menu interface
// of that same component. Get() is the menu while its component lives, nullptr after.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "src/ui/menus/IUIMenu.h"

namespace Menus {

class MenuRef {
public:
    MenuRef() = default;
    // A menu that is not an engine component has no liveness to follow and is kept as none.
    MenuRef(IUIMenu* menu)
        : component_(dynamic_cast<engine::Component*>(menu)), menu_(component_ ? menu : nullptr) {}

    IUIMenu* Get() const { return component_ ? menu_ : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }

private:
    engine::Ref<engine::Component> component_;
    IUIMenu* menu_ = nullptr;  // read only while component_ resolves
};

}  // namespace Menus
