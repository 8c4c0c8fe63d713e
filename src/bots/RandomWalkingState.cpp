/*
 * Walks to a point drawn in a flat disc around the bot, leaving when under 0.5 remains.
 */
#include "src/bots/RandomWalkingState.h"

#include "src/bots/SelectState.h"

void RandomWalkingState::OnEnter() {
    const glm::vec2 point = engine::GetRandom().InsideUnitCircle();
    // A draw of (0.5, -0.2) gives the offset (5, 0, -2).
    Data().Agent->SetDestination(BotPosition() +
                                 engine::Vector3(radius * point.x, 0.f, radius * point.y));
    Data().SetRun(true);
}

void RandomWalkingState::OnUpdate() {
    if (RemainingDistance() < 0.5f) {
        ChangeState<SelectState>();
    }
}
