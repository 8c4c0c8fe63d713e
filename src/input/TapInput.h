#pragma once
// Presses of the screen (or the primary mouse button) as events, and whether it is held.
// Samples the input in its Update, so only while enabled: switched off, IsTapped keeps its
// last value and no events are raised. Main thread only.

#include "engine/core/CallbackList.h"
#include "src/framework/Singleton.h"

class TapInput : public Singleton<TapInput> {
public:
    engine::CallbackList<> OnTapDown;  // in the frame a press begins
    engine::CallbackList<> OnTapUp;    // in the frame a press ends (not the frame it began)

    // Whether the button was held in this component's last Update.
    bool IsTapped() const { return isTapped; }

protected:
    void Update() override;

private:
    bool isTapped = false;
};
