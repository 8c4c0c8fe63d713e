/*
 * Switches the animator's run flag through a hash computed once, and does nothing without an
 * animator.
 */
#include "src/bots/BotsStateData.h"

const int BotsStateData::run = engine::Animator::StringToHash("Run");

void BotsStateData::SetRun(bool running) {
    if (engine::Animator* animator = Animator.Get()) {
        animator->SetBool(run, running);
    }
}
