/*
 * Chases a target that may move by setting the destination again on each update, until less than
 * 0.1 of the path is left.
 */
#include "src/bots/MoveToTargetState.h"

#include "src/bots/SelectState.h"

void MoveToTargetState::OnEnter() {
    if (HasTarget()) {
        Data().SetRun(true);
    }
}

void MoveToTargetState::OnUpdate() {
    if (!HasTarget()) {
        // HasTarget has already requested the change to SelectState.
        return;
    }
    Data().Agent->SetDestination(Data().TargetToMove->Position());
    if (RemainingDistance() < 0.1f) {
        ChangeState<SelectState>();
    }
}

bool MoveToTargetState::HasTarget() {
    if (Data().TargetToMove) {
        return true;
    }
    engine::Debug::LogError("MoveToTargetState: BotsStateData.TargetToMove is not set", this);
    ChangeState<SelectState>();
    return false;
}
