/*
 * Answers lookups by walking the lists in order: a name becomes an index into the states, and a
 * pair of indices becomes a transition.
 */
#include "engine/statemachine/StateGraph.h"

namespace engine {

int StateGraph::IndexOf(std::string_view name) const {
    for (size_t i = 0; i < states.size(); ++i) {
        if (states[i] == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

const StateGraph::Transition* StateGraph::FindTransition(int from, int to) const {
    const Transition* fromAny = nullptr;
    for (const Transition& transition : transitions) {
        if (transition.to != to) {
            continue;
        }
        if (transition.from == from) {
            return &transition;
        }
        // Kept as a fallback, not returned at once: a later transition leaving `from` itself still
        // wins.
        if (transition.from == kAnyState && !fromAny) {
            fromAny = &transition;
        }
    }
    return fromAny;
}

}  // namespace engine
