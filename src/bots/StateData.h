#pragma once
// Data the state components of one object share: the states entered and exited last, and
// the designer-set bot root, navigation agent and animator.

#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/Engine.h"
#include "engine/navigation/NavMeshAgent.h"

class StateData : public engine::Component {
public:
    std::string CurrentState;              // the state entered last
    std::string PrevState;                 // the state exited last
    engine::Ref<engine::GameObject> Main;  // the bot's root: its position is the bot's
    engine::Ref<engine::NavMeshAgent> Agent;
    engine::Ref<engine::Animator> Animator;  // may be empty
};
