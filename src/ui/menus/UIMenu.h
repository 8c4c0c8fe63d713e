#pragma once
// The base component of the game's screens. Its name is its scene object's name, it is open
// exactly when its object's own active flag is on, and its hooks are empty.
//
// A menu with IsConst on (the default) is listed in the manager's pre-registered list by the
// scene; with it off, the menu registers itself when it is created (set it before the menu's
// object wakes).

#include <string>

#include "engine/core/Component.h"
#include "src/ui/menus/IEventUIMenu.h"

namespace Menus {

class UIMenu : public engine::Component, public IEventUIMenu {
public:
    const std::string& Name() const override;
    bool IsActive() const override;
    engine::RectTransform* GetRectTransform() const override;

    bool IsConst() const { return isConst_; }
    void SetIsConst(bool isConst) { isConst_ = isConst; }

protected:
    // Registers a non-const menu, then runs UIAwake. A subclass that needs Awake overrides
    // UIAwake instead.
    void Awake() final;

    virtual void UIAwake() {}
    void OnOpen() override {}
    void OnClosed() override {}
    void OnFocused(bool) override {}

private:
    bool isConst_ = true;
};

}  // namespace Menus
