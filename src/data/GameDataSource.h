#pragma once
// Where the template's components read the game's own values: the art and override installers
// (the coins, the improvements, the emoji) and the number of levels finished (the level
// widgets). A game registers its readers once, when its root manager wakes; they are called
// each time a component asks, so they always see the live scene. Stateless functions, so no
// reader outlives what it reads. Main thread only.
//
//   GameData::SetSource({.Art = [] { return &MyGame::Instance()->art; }});

#include "src/data/ArtInstaller.h"
#include "src/data/OverridesInstaller.h"

struct GameDataSource {
    const ArtInstaller* (*Art)() = nullptr;              // nullptr: no art installer
    const OverridesInstaller* (*Overrides)() = nullptr;  // nullptr: nothing overridden
    int (*LevelsFinished)() = nullptr;                   // unset: 0
};

namespace GameData {
void SetSource(const GameDataSource& source);
const ArtInstaller* Art();
const OverridesInstaller* Overrides();
int LevelsFinished();
}  // namespace GameData
