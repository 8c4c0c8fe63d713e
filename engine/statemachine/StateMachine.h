#pragma once
// Runs a StateGraph on an object: enters the start state in its Start, raises the current
// state's Updated list every Update, and moves between states when a transition is
// triggered. Listeners subscribe to the nodes (FindState) before the machine starts,
// normally in their Awake.
//
// A trigger made while a transition runs (from an Exited or Entered listener) fires nothing
// and returns false: the caller retries later. A machine whose object is being destroyed
// fires no more listeners. Main thread only.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/statemachine/StateGraph.h"
#include "engine/statemachine/StateNode.h"

namespace engine {

class StateMachine : public Component {
public:
    // Replaces the graph and its nodes (listeners of the old nodes are dropped); set it
    // before the machine starts.
    void SetGraph(std::shared_ptr<const StateGraph> graph);
    const StateGraph* Graph() const { return graph_.get(); }

    StateNode* FindState(std::string_view name);  // nullptr when the graph has none
    // Fires the transition to `toState` from the current state, or else from any state.
    // False when there is none, before the machine started, or during a transition.
    bool Trigger(std::string_view toState);
    // The current state's name; empty before the start state is entered.
    const std::string& CurrentStateName() const;

protected:
    void Start() override;
    void Update() override;

private:
    void Enter(int state);

    std::shared_ptr<const StateGraph> graph_;
    std::vector<StateNode> nodes_;  // one per graph state, same order; never resized after
    int current_ = -1;
    bool inTransition_ = false;
};

}  // namespace engine
