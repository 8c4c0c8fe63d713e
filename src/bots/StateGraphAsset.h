#pragma once
// State-machine graphs as designer data, a JSON file:
//   {"start": "IdleState",
//    "states": ["IdleState", "SelectState"],
//    "transitions": [{"from": "IdleState", "to": "SelectState"},
//                    {"from": "AnyState", "to": "SelectState"}]}
// "AnyState" as `from` leaves any state. A graph with an unknown state in a transition, two
// states of one name, or no start state is refused with an AssetError naming the file, the
// field and the value. With `faults`, keys given twice in an object are kept there (the first
// fault still throws); without, they are logged.

#include <filesystem>
#include <memory>

#include "engine/statemachine/StateGraph.h"
#include "src/data/JsonAsset.h"

std::shared_ptr<const engine::StateGraph> LoadStateGraph(const std::filesystem::path& file,
                                                         AssetFaults* faults = nullptr);
