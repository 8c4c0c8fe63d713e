#pragma once
// The order in which the frame loop runs component types: the order the world first met
// them, except where a type declares that it runs after or before another
// (ComponentTypes in its RunsAfter / RunsBefore). Declarations that contradict each other
// are logged as an error, and those types keep the order they were met in.

#include <memory>
#include <vector>

#include "engine/core/ComponentType.h"

namespace engine {

// `types` in the order they were registered; `order` gets the types that have a per-frame
// call, in the order to run them.
void OrderComponentTypes(const std::vector<std::unique_ptr<ComponentType>>& types,
                         std::vector<ComponentType*>& order);

}  // namespace engine
