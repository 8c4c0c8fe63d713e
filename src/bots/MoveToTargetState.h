#pragma once
// Follows BotsStateData::TargetToMove until it reaches it, then back to SelectState. Without
// a target (never set, or destroyed) it logs an error and goes back to SelectState.

#include "src/bots/BotState.h"

class MoveToTargetState : public BotState {
protected:
    void OnEnter() override;
    void OnUpdate() override;

private:
    bool HasTarget();  // logs and leaves when there is none
};
