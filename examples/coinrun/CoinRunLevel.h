#pragma once
// A coin run's level file: the track's length and the runner's speed, and the coins along it.
//
//   {"length": 60, "speed": 12, "coins": [{"lane": -1, "at": 18}, ...]}
//
// Lanes are -1 (left), 0 and 1 (right); "at" is the distance from the start, inside the track.

#include <filesystem>
#include <vector>

struct CoinSpot {
    int lane = 0;
    float at = 0.f;
};

struct CoinRunLevel {
    float length = 0.f;           // metres
    float speed = 0.f;            // metres per second
    std::vector<CoinSpot> coins;  // by distance
};

// Throws AssetError naming the file, the field and the value that is wrong.
CoinRunLevel LoadCoinRunLevel(const std::filesystem::path& file);
