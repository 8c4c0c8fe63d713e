#pragma once
// The player of a scripted tour: a script of moves — input through the engine's input, pauses,
// actions and waits on a state — played one move per frame. Pauses and waits count simulated
// seconds (the world's unscaled time), never frames, so a script plays alike at any frame rate.
// A wait lasts until its state holds, at most kWaitCapSeconds; a checkpoint is a wait that also
// reports. Each checkpoint, and each wait that gave up, prints one JSON line:
//   {"event":"showcase","step":"throw","ok":true}
//   {"event":"showcase","step":"throw","ok":false,"waited":"the box at the arc's
//   end","seconds":10.0}

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "app/facesculpt/autoplay/AutoplayPointer.h"
#include "engine/platform/KeyCode.h"

namespace engine {
class Input;
}

namespace app {

class TourScript {
public:
    using Position = std::function<glm::vec2()>;
    // A state to wait on. One that throws (the object it reads is not there yet) does not hold.
    using Condition = std::function<bool()>;

    static constexpr float kWaitCapSeconds = 10.f;

    TourScript(engine::Input& input, std::ostream& out);

    // Called before every frame: one input event at most. False when the script is over, or
    // when a move cannot be played (its error is logged and the tour fails).
    bool Act();
    // True while every checkpoint and wait so far was ok.
    bool AllOk() const { return allOk_; }

    void Pause(float seconds);
    void Press(Position at);
    void Drag(glm::vec2 by, int frames);  // the pointer moved by `by` in as many steps
    void Release();
    void Tap(Position at);
    void Key(engine::KeyCode key);  // down in one frame, up in the next
    void Do(std::function<void()> action);
    // Waits until `reached` holds; when it never does, `step` fails with a line naming `what`.
    void WaitFor(const char* step, const char* what, Condition reached);
    // A checkpoint: waits as WaitFor does, and reports `step` ok once `ok` holds.
    void Check(const char* step, const char* what, Condition ok);

private:
    // One frame's worth of the script: true when done, false to be played again next frame.
    using Move = std::function<bool()>;

    void Await(const char* step, const char* what, Condition reached, bool reportOk);
    void Report(const char* step, bool ok, const char* what = nullptr, float seconds = 0.f);

    engine::Input& input_;
    std::ostream& out_;
    AutoplayPointer pointer_;
    std::vector<Move> moves_;
    size_t next_ = 0;
    bool allOk_ = true;
};

}  // namespace app
