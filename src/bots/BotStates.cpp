/*
 * Assembles a walking bot on a given object: first the state machine with its graph, then the
 * shared data and the components it points at, then the states. The states come last because
 * State::Awake looks up both the data and its own node in the machine's graph.
 */
#include "src/bots/BotStates.h"

#include "engine/animation/Animator.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/statemachine/StateMachine.h"
#include "src/bots/IdleState.h"
#include "src/bots/MoveToPositionState.h"
#include "src/bots/MoveToTargetState.h"
#include "src/bots/RandomWalkingState.h"
#include "src/bots/SelectState.h"

BotsStateData& AddBotStates(engine::GameObject& bot,
                            std::shared_ptr<const engine::StateGraph> graph) {
    bot.AddComponent<engine::StateMachine>().SetGraph(std::move(graph));
    auto& data = bot.AddComponent<BotsStateData>();
    data.Main = &bot;
    data.Agent = &bot.AddComponent<engine::NavMeshAgent>();
    data.Animator = &bot.AddComponent<engine::Animator>();
    bot.AddComponent<IdleState>();
    bot.AddComponent<SelectState>();
    bot.AddComponent<RandomWalkingState>();
    bot.AddComponent<MoveToPositionState>();
    bot.AddComponent<MoveToTargetState>();
    return data;
}
