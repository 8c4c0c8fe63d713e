#pragma once
// The game-wide event hub. Its members are created on first use and live for the process;
// only their subscriber lists change. Main thread only.

#include "engine/core/CallbackList.h"
#include "engine/math/Color.h"
#include "src/framework/EndGameStatus.h"
#include "src/framework/GlobalEvent.h"

class EventManager {
public:
    EventManager() = delete;

    static GlobalEvent<>& OnStartGame();             // play begins (tap to start)
    static GlobalEvent<EndGameStatus>& OnEndGame();  // the level ended with this result
    static GlobalEvent<>& OnFinalMoveCam();          // the win sequence moves the camera
    static engine::CallbackList<float, engine::Color>& OnSliderValueChange();  // match, colour
    static engine::CallbackList<>& OnClickDoneButton();  // the done button was pressed

    // Empties all five: OnClickDoneButton, OnSliderValueChange, then disposes OnStartGame,
    // OnEndGame and OnFinalMoveCam. Runs when the level scene goes, dropping the listeners of
    // its components.
    static void Reset();
};
