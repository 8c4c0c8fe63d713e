/*
 * Holds the bot at its own position until the start-game event sends it to SelectState.
 */
#include "src/bots/IdleState.h"

#include "src/bots/SelectState.h"
#include "src/framework/EventManager.h"

void IdleState::Start() {
    EventManager::OnStartGame().Subscribe(
        GlobalEvent<>::Callback::Bind<&IdleState::OnStartGame>(this), 0);
}

void IdleState::OnStartGame() {
    // The subscription stays while other states run, so an event arriving then must not change the
    // state.
    if (IsCurrent()) {
        ChangeState<SelectState>();
    }
}

void IdleState::OnEnter() {
    Data().Agent->SetDestination(BotPosition());
    Data().SetRun(false);
}
