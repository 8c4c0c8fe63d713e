#pragma once
// Walks to BotsStateData::PositionToMove, then back to SelectState.

#include "src/bots/BotState.h"

class MoveToPositionState : public BotState {
protected:
    void OnEnter() override;
    void OnUpdate() override;
};
