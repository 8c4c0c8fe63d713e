#pragma once
// Stands still until play starts, then moves on to SelectState.

#include "src/bots/BotState.h"

class IdleState : public BotState {
protected:
    void Start() override;
    void OnEnter() override;

private:
    void OnStartGame();
};
