#pragma once
// The framework's toolbox of free functions, namespace Extensions: vectors, numbers and
// colours, collections and random picks, observables, the scene hierarchy, durations and
// diagnostics.

#include "src/framework/CollectionExtensions.h"
#include "src/framework/DiagnosticsExtensions.h"
#include "src/framework/DurationExtensions.h"
#include "src/framework/HierarchyExtensions.h"
#include "src/framework/NumberExtensions.h"
#include "src/framework/ObservableExtensions.h"
#include "src/framework/VectorExtensions.h"
