#pragma once
// The showcase's scripted tour (--scene showcase --autoplay): it plays the scene through the
// engine's input as a player would — joystick, swipes, taps, drags of the boxes and things,
// the two gun pads, the throw, clicks on the ragdoll, the pattern buttons, a tab, the pop-up
// conveyor and the console — and prints one JSON line per checkpoint (TourScript.h):
//   {"event":"showcase","step":"ragdoll","ok":true}
// A checkpoint is ok when the tool visibly did its job (the body moved, the box moved along
// its axis only, the pattern and sky changed, the three pop-ups came one after another, ...).
// Each waits for that in simulated time, so a slow frame rate cannot fail it.

#include <ostream>

#include "app/facesculpt/showcase_tour/TourScript.h"

namespace engine {
class World;
}

namespace app {

class ShowcaseTour {
public:
    ShowcaseTour(engine::World& world, std::ostream& out);

    // Called before every frame: one input event at most. False when the tour is over.
    bool Act() { return script_.Act(); }
    // True while every checkpoint so far was ok.
    bool AllOk() const { return script_.AllOk(); }

private:
    void Script();

    TourScript script_;
};

}  // namespace app
