#pragma once
// A state-machine graph: named states, transitions between them (or from any state), and a
// start state. Plain data, made by a loader or by code; StateMachine runs it.

#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct StateGraph {
    static constexpr int kAnyState = -1;  // `from` of a transition that leaves any state
    static constexpr std::string_view kAnyStateName = "AnyState";

    struct Transition {
        int from;  // a state index, or kAnyState
        int to;
    };

    std::vector<std::string> states;
    std::vector<Transition> transitions;
    int startState = -1;

    int IndexOf(std::string_view name) const;  // -1 when there is no such state
    // The transition to `to`, from `from` or else from any state; nullptr when none.
    const Transition* FindTransition(int from, int to) const;
};

}  // namespace engine
