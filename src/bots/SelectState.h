#pragma once
// Picks the bot's next state: a random walk (the draw of 0 stays here).

#include "src/bots/BotState.h"

class SelectState : public BotState {
protected:
    void OnEnter() override;
};
