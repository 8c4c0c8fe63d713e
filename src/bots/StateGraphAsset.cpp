/*
 * Turns a JSON file into a state graph whose transitions hold indexes instead of names. States are
 * read first, because the start state and both ends of each transition are then looked up among
 * them. A failed check abandons the graph, so the caller gets a complete one or an exception.
 */
#include "src/bots/StateGraphAsset.h"

#include "src/data/JsonAsset.h"

namespace {

int KnownState(const engine::StateGraph& graph, const JsonField& field) {
    const int index = graph.IndexOf(field.String());
    if (index < 0) {
        field.Fail("unknown state");
    }
    return index;
}

}  // namespace

std::shared_ptr<const engine::StateGraph> LoadStateGraph(const std::filesystem::path& file,
                                                         AssetFaults* faults) {
    const JsonDocument document(file, faults);
    const JsonField root = document.Root();
    root.ExpectOnly({"start", "states", "transitions"});
    auto graph = std::make_shared<engine::StateGraph>();
    for (const JsonField& state : root.Member("states").Array()) {
        std::string name = state.String();
        if (name.empty() || name == engine::StateGraph::kAnyStateName) {
            state.Fail("expected the name of a state");
        }
        if (graph->IndexOf(name) >= 0) {
            state.Fail("two states with one name");
        }
        graph->states.push_back(std::move(name));
    }
    graph->startState = KnownState(*graph, root.Member("start"));
    for (const JsonField& transition : root.Member("transitions").Array()) {
        transition.ExpectOnly({"from", "to"});
        const JsonField from = transition.Member("from");
        // The any-state name is accepted here alone: it is refused as a state's own name, so a
        // `to` of that name fails in KnownState as unknown.
        const int fromIndex = from.String() == engine::StateGraph::kAnyStateName
                                  ? engine::StateGraph::kAnyState
                                  : KnownState(*graph, from);
        graph->transitions.push_back({fromIndex, KnownState(*graph, transition.Member("to"))});
    }
    return graph;
}
