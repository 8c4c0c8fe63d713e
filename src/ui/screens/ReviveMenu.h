#pragma once
// The revive screen: restarts its countdown each time it is shown.

#include "engine/core/Ref.h"
#include "src/ui/menus/UIMenu.h"
#include "src/ui/screens/ReviveTimer.h"

class ReviveMenu : public Menus::UIMenu {
public:
    void SetReviveTimer(engine::Ref<ReviveTimer> timer) { reviveTimer_ = timer; }

protected:
    void OnEnable() override;

private:
    engine::Ref<ReviveTimer> reviveTimer_;
};
