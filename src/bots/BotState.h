#pragma once
// Base of the bot states: a State over BotsStateData, with the distance the states test: what
// the bot's agent has left to walk to the end of its path. Where the destination cannot be
// reached exactly (on the rim of the mesh, or on a part the bot cannot walk to), the path ends
// as near it as the bot can come, so the bot still arrives.

#include "src/bots/BotsStateData.h"
#include "src/bots/State.h"

class BotState : public State<BotsStateData> {
protected:
    engine::Vector3 BotPosition() const { return Data().Main->GetTransform().Position(); }
    float RemainingDistance() const { return Data().Agent->RemainingDistance(); }
};
