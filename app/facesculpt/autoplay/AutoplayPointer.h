#pragma once
// The autoplay's finger: presses, moves and releases the primary pointer through the world's
// input, one event per frame at most, so every gesture is seen by the frame loop as a player's
// would be. A tap is a press in one frame and its release, at the same place, in the next.

#include <glm/vec2.hpp>

namespace engine {
class Input;
}

namespace app {

class AutoplayPointer {
public:
    explicit AutoplayPointer(engine::Input& input) : input_(input) {}

    // Reports the release of a tap begun in the previous frame. True when it did, so the
    // caller leaves the rest of this frame alone.
    bool FinishTap();

    void Tap(glm::vec2 position);  // press now, release in the next frame
    void Press(glm::vec2 position);
    void MoveTo(glm::vec2 position);
    void Release();  // where the pointer is; nothing when it is up

    bool Held() const { return held_; }
    glm::vec2 Position() const { return position_; }

private:
    engine::Input& input_;
    glm::vec2 position_{0.f};
    bool held_ = false;
    bool tapPending_ = false;
};

}  // namespace app
