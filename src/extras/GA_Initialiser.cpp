/*
 * Hands its start on to the analytics service and keeps no state of its own.
 */
#include "src/extras/GA_Initialiser.h"

#include "engine/analytics/Analytics.h"

void GA_Initialiser::Start() {
    engine::Analytics::Start();
}
