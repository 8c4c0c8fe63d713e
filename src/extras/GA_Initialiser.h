#pragma once
// The scene singleton that starts the analytics service before its first frame. The game
// sends no events; the service records each start of the game, once per run (see
// engine/analytics/Analytics.h).

#include "src/framework/Singleton.h"

class GA_Initialiser : public Singleton<GA_Initialiser> {
protected:
    void Start() override;
};
