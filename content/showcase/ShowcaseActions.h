#pragma once
// What the showcase's buttons do: switch the material pattern (at once, or spread over
// frames; the sky follows), throw the object along the arc, and queue the three pop-ups on
// the menu conveyor.

#include "engine/core/Engine.h"

class ShowcaseStatus;
class Trajectory;

class ShowcaseActions : public engine::Component {
public:
    void SetStatus(ShowcaseStatus* status) { status_ = status; }
    void SetArc(Trajectory* arc, engine::GameObject* thrown) {
        arc_ = arc;
        thrown_ = thrown;
    }

    void NextPattern() { SwitchPattern(false); }
    void NextPatternSpread() { SwitchPattern(true); }
    // Starts a trip along the arc unless one is under way.
    void Throw();
    // Starts the conveyor with pop-ups 1, 2 and 3; its end is reported to the status.
    void QueuePopUps();

private:
    void SwitchPattern(bool spread);

    engine::Ref<ShowcaseStatus> status_;
    engine::Ref<Trajectory> arc_;
    engine::Ref<engine::GameObject> thrown_;
};
