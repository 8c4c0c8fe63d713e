#pragma once
// Frame state of one button (a mouse button or a key), shared by all of Input's buttons.

namespace engine {

class ButtonState {
public:
    // Forget the edges of the previous frame; the held state carries over.
    void BeginFrame() {
        wentDown_ = false;
        wentUp_ = false;
    }
    // A press while already held, or a release while up, changes nothing.
    void Press() {
        if (!held_) {
            held_ = true;
            wentDown_ = true;
        }
    }
    void Release() {
        if (held_) {
            held_ = false;
            wentUp_ = true;
        }
    }

    bool WentDown() const { return wentDown_; }
    bool WentUp() const { return wentUp_; }
    // Held after this frame's events, or pressed at some point during them.
    bool Pressed() const { return held_ || wentDown_; }

private:
    bool held_ = false;
    bool wentDown_ = false;
    bool wentUp_ = false;
};

}  // namespace engine
