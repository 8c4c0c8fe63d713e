/*
 * Runs the graph with one node per state, the current state being an index shared by the graph and
 * the node list. Start enters the start state, Update raises the current node's list, and Trigger
 * looks up a transition, then runs Exited, the index change and Entered in that order. One flag
 * spans both lists and turns nested triggers away.
 */
#include "engine/statemachine/StateMachine.h"

#include "engine/log/Debug.h"

namespace engine {
namespace {
const std::string kNoState;
}

void StateMachine::SetGraph(std::shared_ptr<const StateGraph> graph) {
    graph_ = std::move(graph);
    nodes_.clear();
    current_ = -1;
    if (!graph_) {
        return;
    }
    nodes_.reserve(graph_->states.size());
    for (const std::string& name : graph_->states) {
        nodes_.emplace_back(name);
    }
}

StateNode* StateMachine::FindState(std::string_view name) {
    for (StateNode& node : nodes_) {
        if (node.Name() == name) {
            return &node;
        }
    }
    return nullptr;
}

const std::string& StateMachine::CurrentStateName() const {
    return current_ < 0 ? kNoState : nodes_[static_cast<size_t>(current_)].Name();
}

void StateMachine::Start() {
    if (!graph_ || graph_->startState < 0) {
        Debug::LogError("State machine has no graph with a start state", this);
        return;
    }
    inTransition_ = true;
    Enter(graph_->startState);
    inTransition_ = false;
}

void StateMachine::Update() {
    if (current_ >= 0) {
        nodes_[static_cast<size_t>(current_)].Updated.Invoke();
    }
}

bool StateMachine::Trigger(std::string_view toState) {
    if (inTransition_ || current_ < 0 || IsDestroying()) {
        return false;
    }
    const int to = graph_->IndexOf(toState);
    if (to < 0 || !graph_->FindTransition(current_, to)) {
        return false;
    }
    inTransition_ = true;
    nodes_[static_cast<size_t>(current_)].Exited.Invoke();
    // When an Exited listener destroys the object, the old state stays current and Trigger still
    // returns true.
    if (!IsDestroying()) {
        Enter(to);
    }
    inTransition_ = false;
    return true;
}

void StateMachine::Enter(int state) {
    // Set first, so Entered listeners already see the new state's name.
    current_ = state;
    nodes_[static_cast<size_t>(state)].Entered.Invoke();
}

}  // namespace engine
