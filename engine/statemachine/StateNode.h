#pragma once
// One state of a running StateMachine, with its three listener lists.

#include <string>

#include "engine/core/CallbackList.h"

namespace engine {

class StateNode {
public:
    explicit StateNode(std::string name) : name_(std::move(name)) {}

    const std::string& Name() const { return name_; }

    CallbackList<> Entered;  // when the machine enters the state
    CallbackList<> Updated;  // every frame while it is current
    CallbackList<> Exited;   // when the machine leaves it

private:
    std::string name_;
};

}  // namespace engine
