#pragma once
// The data of the bot states: the animator's "Run" parameter and the goals of the two
// "move to" states, which other code sets before it sends a bot there.

#include "src/bots/StateData.h"

class BotsStateData : public StateData {
public:
    static const int run;  // the hash of the animator parameter "Run"

    engine::Vector3 PositionToMove{0.f};          // where MoveToPositionState walks
    engine::Ref<engine::Transform> TargetToMove;  // what MoveToTargetState follows

    // Sets "Run" when the bot has an animator.
    void SetRun(bool running);
};
