/*
 * Requires BotStates.json in the bots folder, then loads each .json file listed there and reports
 * its faults under its own path.
 */
#include <algorithm>
#include <vector>

#include "content/validate/AssetCheckers.h"
#include "content/validate/AssetValidation.h"
#include "src/bots/StateGraphAsset.h"

void CheckStateGraphs(AssetValidation& run) {
    const std::filesystem::path folder = run.Root() / "bots";
    std::error_code error;
    if (!std::filesystem::is_regular_file(folder / "BotStates.json", error)) {
        run.Add(folder / "BotStates.json", "(file)", "missing: the bots' state graph");
    }
    std::vector<std::filesystem::path> graphs;
    // With an error code passed, a folder that cannot be listed ends the loop instead of throwing.
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end;
         it.increment(error)) {
        if (it->path().extension() == ".json") {
            graphs.push_back(it->path());
        }
    }
    // Directory order is unspecified; sorting keeps the report order stable.
    std::sort(graphs.begin(), graphs.end());
    for (const std::filesystem::path& graph : graphs) {
        AssetFaults faults;
        run.Check(graph, [&] { LoadStateGraph(graph, &faults); });
        run.Add(graph, faults);
    }
}
