#pragma once
// The showcase's scripted tour (--scene showcase --autoplay): it plays the scene through the
// engine's input as a player would — joystick, swipes, taps, drags of the boxes and things,
// the two gun pads, the throw, clicks on the ragdoll, the pattern buttons, a tab, the pop-up
// conveyor and the console — and prints one JSON line per checkpoint:
//   {"event":"showcase","step":"ragdoll","ok":true}
// A checkpoint is ok when the tool visibly did its job (the body moved, the box moved along
// its axis only, the pattern and sky changed, the three pop-ups came one after another, ...).

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "app/facesculpt/autoplay/AutoplayPointer.h"
#include "engine/platform/KeyCode.h"

namespace engine {
class World;
}

namespace app {

class ShowcaseTour {
public:
    ShowcaseTour(engine::World& world, std::ostream& out);

    // Called before every frame: one input event at most. False when the tour is over.
    bool Act();
    // True while every checkpoint so far was ok.
    bool AllOk() const { return allOk_; }

private:
    using Position = std::function<glm::vec2()>;
    // One frame's worth of the script: an input event, a wait, or a checkpoint.
    using Move = std::function<void()>;

    void Script();
    void Wait(int frames);
    void Press(Position at);
    void Drag(glm::vec2 by, int frames);
    void Release();
    void Tap(Position at);
    void Key(engine::KeyCode key);  // down in one frame, up in the next
    void Do(std::function<void()> action);
    void Check(const char* step, std::function<bool()> ok);

    engine::World& world_;
    std::ostream& out_;
    AutoplayPointer pointer_;
    std::vector<Move> moves_;
    size_t next_ = 0;
    bool allOk_ = true;
};

}  // namespace app
