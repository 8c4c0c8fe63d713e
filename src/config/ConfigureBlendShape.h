#pragma once
// The target shape of one face part in a level: a width and a height weight (0 or 100).

#include <string>

struct ConfigureBlendShape {
    explicit ConfigureBlendShape(std::string partName) : name(std::move(partName)) {}

    std::string name;  // the face part's name; not read by the game's code
    float width = 0.f;
    float height = 0.f;
};
