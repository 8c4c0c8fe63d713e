#pragma once
// Base of the bot states: a State over BotsStateData, with the distance the states test
// between the agent's destination and the bot.

#include "src/bots/BotsStateData.h"
#include "src/bots/State.h"

class BotState : public State<BotsStateData> {
protected:
    engine::Vector3 BotPosition() const { return Data().Main->GetTransform().Position(); }
    float DistanceToDestination() const {
        return glm::distance(Data().Agent->Destination(), BotPosition());
    }
};
