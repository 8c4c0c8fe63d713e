#pragma once
// The two screens of a coin run and what their buttons do: Play closes the start screen and
// tells the hub the run begins; the end of the run opens the end screen with the coins
// collected; Again loads the scene afresh.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/TextLabel.h"
#include "src/framework/EndGameStatus.h"
#include "src/ui/menus/UIMenu.h"

class CoinRunScreens : public engine::Component {
public:
    void SetScreens(Menus::UIMenu* start, Menus::UIMenu* end, engine::TextLabel* result) {
        start_ = start;
        end_ = end;
        result_ = result;
    }

    void PlayClick();
    void AgainClick();

protected:
    void Start() override;

private:
    void OnEndGame(EndGameStatus status);

    engine::Ref<Menus::UIMenu> start_;
    engine::Ref<Menus::UIMenu> end_;
    engine::Ref<engine::TextLabel> result_;
};
