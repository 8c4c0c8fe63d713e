#pragma once
// Walks to a random point within `radius` of the bot, then back to SelectState.

#include "src/bots/BotState.h"

class RandomWalkingState : public BotState {
public:
    static constexpr float radius = 10.f;

protected:
    void OnEnter() override;
    void OnUpdate() override;
};
