/*
 * Sorts component types so that each declared before/after relation holds, with registration order
 * deciding between types that are free to run. Relations become edges between indexes into the
 * type list, and each round places one type and releases those that waited for it. If a cycle
 * blocks the sort, it is logged and the remaining relations are dropped, so the sort still
 * finishes.
 */
#include "engine/core/TypeOrder.h"

#include <algorithm>
#include <string>

#include "engine/log/Debug.h"

namespace engine {
namespace {

// Index of the registered type with this key, or types.size().
size_t IndexOf(const std::vector<std::unique_ptr<ComponentType>>& types, TypeKey key) {
    const auto found = std::find_if(types.begin(), types.end(),
                                    [key](const auto& type) { return type->Info().key == key; });
    return static_cast<size_t>(found - types.begin());
}

}  // namespace

void OrderComponentTypes(const std::vector<std::unique_ptr<ComponentType>>& types,
                         std::vector<ComponentType*>& order) {
    const size_t count = types.size();
    // successors[i]: the types that run after type i; waiting[i]: how many run before it.
    std::vector<std::vector<size_t>> successors(count);
    std::vector<size_t> waiting(count, 0);
    const auto addEdge = [&](size_t before, size_t after) {
        // A key of an unregistered type yields count and is ignored. A type naming itself is
        // skipped too, as it would wait for itself forever.
        if (before < count && after < count && before != after) {
            // A relation declared from both sides is stored twice and counted twice, and both are
            // released together.
            successors[before].push_back(after);
            ++waiting[after];
        }
    };
    for (size_t i = 0; i < count; ++i) {
        for (TypeKey key : types[i]->Info().runsAfter) {
            addEdge(IndexOf(types, key), i);
        }
        for (TypeKey key : types[i]->Info().runsBefore) {
            addEdge(i, IndexOf(types, key));
        }
    }

    // Each round takes the first type, in registration order, that waits for none.
    order.clear();
    std::vector<bool> placed(count, false);
    for (size_t round = 0; round < count; ++round) {
        size_t next = count;
        // Searching from the start each round favours early registration: for A, B, C with A after
        // C, the result is B, C, A.
        for (size_t i = 0; i < count && next == count; ++i) {
            if (!placed[i] && waiting[i] == 0) {
                next = i;
            }
        }
        if (next == count) {
            std::string cycle;
            for (size_t i = 0; i < count; ++i) {
                // Lists each type not yet placed, including those that merely wait on the cycle.
                if (!placed[i]) {
                    cycle += (cycle.empty() ? "" : ", ") + std::string(types[i]->Name());
                }
            }
            Debug::LogError("Component order: the RunsAfter/RunsBefore declarations of " + cycle +
                            " form a cycle; these types run in the order they were "
                            "first added");
            next = static_cast<size_t>(std::find(placed.begin(), placed.end(), false) -
                                       placed.begin());
            for (size_t& w : waiting) {
                w = 0;  // the rest in registration order
            }
        }
        placed[next] = true;
        for (size_t after : successors[next]) {
            // After a cycle the counts are already zero, and an unsigned decrement would wrap and
            // block the type for good.
            if (waiting[after] > 0) {
                --waiting[after];
            }
        }
        // Filtered only after sorting, so A before B before C still puts A ahead of C when B has
        // no per-frame call.
        if (types[next]->HasPerFrameCalls()) {
            order.push_back(types[next].get());
        }
    }
}

}  // namespace engine
