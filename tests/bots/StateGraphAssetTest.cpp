/*
 * Loads state graphs from JSON. The shipped graph is checked for its states, start and
 * transitions, and a table of broken graphs is written to a temporary file one by one to check
 * that each is refused with a precise message.
 */
#include <gtest/gtest.h>

#include "src/bots/StateGraphAsset.h"
#include "src/data/JsonAsset.h"
#include "tests/support/TempDir.h"

namespace {

TEST(StateGraphAsset, TheShippedBotGraphLoads) {
    const auto graph = LoadStateGraph(FACESCULPT_SOURCE_DIR "/assets/bots/BotStates.json");
    EXPECT_EQ(graph->states.size(), 5u);
    // startState is an index into states, not a name.
    EXPECT_EQ(graph->states[static_cast<size_t>(graph->startState)], "IdleState");
    const int select = graph->IndexOf("SelectState");
    const int walk = graph->IndexOf("RandomWalkingState");
    EXPECT_NE(graph->FindTransition(select, walk), nullptr);
    EXPECT_NE(graph->FindTransition(walk, graph->IndexOf("MoveToTargetState")), nullptr)
        << "from any state";
    // A transition open from any state would be found here too, so this shows that Idle has none.
    EXPECT_EQ(graph->FindTransition(walk, graph->IndexOf("IdleState")), nullptr);
}

TEST(StateGraphAsset, ABadGraphIsRefusedNamingTheFileTheFieldAndTheValue) {
    struct Case {
        const char* what;
        const char* json;
        const char* error;  // after the file name
    };
    // Indices in the messages count from zero, so the bad second transition of the first case is
    // transitions[1]. The last case gives just the start of its message, which is enough because
    // the check searches for a substring.
    const Case cases[] = {
        {"unknown state in a transition",
         R"({"start": "A", "states": ["A", "B"], "transitions": [{"from": "A", "to": "B"},
             {"from": "B", "to": "Walk"}]})",
         R"(transitions[1].to: unknown state, got "Walk")"},
        {"unknown source state",
         R"({"start": "A", "states": ["A"], "transitions": [{"from": "Any", "to": "A"}]})",
         R"(transitions[0].from: unknown state, got "Any")"},
        {"two states with one name",
         R"({"start": "A", "states": ["A", "B", "A"], "transitions": []})",
         R"(states[2]: two states with one name, got "A")"},
        {"no start state", R"({"states": ["A"], "transitions": []})", "start: missing"},
        {"a start state that is none", R"({"start": "C", "states": ["A"], "transitions": []})",
         R"(start: unknown state, got "C")"},
        {"a misspelt field",
         R"({"start": "A", "states": ["A"], "transitions": [{"from": "A", "too": "A"}]})",
         "transitions[0]"},
    };
    engine::testing::TempDir dir;
    for (const Case& c : cases) {
        // The same path is used for each case, so each graph replaces the one before.
        const std::string file = dir.File("Graph.json");
        engine::testing::WriteBytes(file, c.json);
        try {
            LoadStateGraph(file);
            // Reached only when the load did not throw. It records a failure without leaving the
            // loop, so the remaining cases still run.
            ADD_FAILURE() << c.what << ": accepted";
        } catch (const AssetError& error) {
            // The file name, a colon and the field must follow one another directly; more text may
            // come after them.
            EXPECT_NE(std::string(error.what()).find(file + ": " + c.error), std::string::npos)
                << c.what << ": " << error.what();
        }
    }
}

}  // namespace
