#pragma once
// What makes an object a walking bot: a state machine over `graph`, the shared bot data, a
// navigation agent, an animator, and one component per bot state of the graph.

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/statemachine/StateGraph.h"
#include "src/bots/BotsStateData.h"

BotsStateData& AddBotStates(engine::GameObject& bot,
                            std::shared_ptr<const engine::StateGraph> graph);
