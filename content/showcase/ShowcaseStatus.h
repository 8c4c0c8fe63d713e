#pragma once
// What the showcase's tools reported: counted for the report line on screen ("Taps 2 · Swipes
// 1 Up") and for the scripted tour's checks. In its first frame, after every Start, it raises
// the hub's OnStartGame, so the bots leave their idle state and walk.

#include "engine/core/Engine.h"
#include "engine/ui/TextLabel.h"
#include "src/input/Swipe.h"

namespace Menus {
class IUIMenu;
}

class ShowcaseStatus : public engine::Component {
public:
    static constexpr const char* ObjectName = "ShowcaseStatus";

    void SetLabel(engine::TextLabel* label) { label_ = label; }

    // Listeners, each bound to one tool's event.
    void OnTap();
    void OnSwipe(Swipe swipe, engine::Vector2 velocity);
    void OnTouchDrag() { ++touchDrags; }
    void OnTakeThing(engine::GameObject*) { ++takes; }
    void OnDropThing(engine::GameObject*) { ++drops; }
    void OnAim(engine::Quaternion, engine::Vector3) { ++aims; }
    void OnTurn(engine::Vector2, engine::Vector2) { ++turns; }
    void OnPatternChanged(int) { ++patternChanges; }
    void OnMenuOpened(Menus::IUIMenu*) { ++popUpsOpened; }
    void OnConveyorEnd() { conveyorEnded = true; }

    int taps = 0;
    int swipes = 0;
    Swipe lastSwipe = Swipe::None;
    int touchDrags = 0;
    int takes = 0;
    int drops = 0;
    int aims = 0;
    int turns = 0;
    int patternChanges = 0;
    int popUpsOpened = 0;
    bool conveyorEnded = false;

protected:
    void Update() override;
    void OnDestroy() override;

private:
    engine::Ref<engine::TextLabel> label_;
    bool started_ = false;
    bool changed_ = true;
};
