/*
 * Sends the agent to PositionToMove once, on entry, so a goal changed during the walk is not
 * followed.
 */
#include "src/bots/MoveToPositionState.h"

#include "src/bots/SelectState.h"

void MoveToPositionState::OnEnter() {
    Data().Agent->SetDestination(Data().PositionToMove);
    Data().SetRun(true);
}

void MoveToPositionState::OnUpdate() {
    if (RemainingDistance() < 0.1f) {
        ChangeState<SelectState>();
    }
}
