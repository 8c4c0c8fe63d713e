/*
 * Leaves for RandomWalkingState straight from its enter call, after one random draw.
 */
#include "src/bots/SelectState.h"

#include "src/bots/RandomWalkingState.h"

void SelectState::OnEnter() {
    if (engine::GetRandom().Value() > 0.f) {
        ChangeState<RandomWalkingState>();
    }
}
