#pragma once
// A scene of walking bots, for a game built on the template to start from (and for the bots'
// tests and benchmark): a walkable ground, the labels' canvas, a NickManager over the
// built-in nicknames, a camera looking on, and `count` bots of the "Bot" template on a grid.
// The bots wait in IdleState until the hub's OnStartGame.

#include <filesystem>

#include "content/bot/BotTemplate.h"

struct BotCrowdOptions {
    std::filesystem::path assetsRoot = BotAssets::SourceAssetsRoot();  // where bots/ is read
    int count = 20;
    float groundSize = 60.f;  // a square, its top at y = 0
    float spacing = 2.f;      // between neighbouring bots
};

// Builds into the current world (call it from a scene builder).
void BuildBotCrowdScene(const BotCrowdOptions& options);

// What bots of the "Bot" template need in a scene besides walkable ground: the labels' canvas
// (room for `count` labels) and a NickManager over the built-in nicknames.
void BuildBotSupport(int count);
