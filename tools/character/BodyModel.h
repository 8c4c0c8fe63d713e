#pragma once
// The body of the built-in character: standing straight (so it can be laid down and sat up as a
// whole), feet on y = 0, facing +z, one surface per material.

#include <glm/vec3.hpp>

#include "tools/character/Surface.h"

struct BodyModel {
    // Where the head's centre sits in the body's space.
    static constexpr glm::dvec3 HeadCentre{0.0, 1.42, 0.0};

    Surface skin;      // neck and hands
    Surface shirt;     // torso and arms
    Surface trousers;  // hips and legs
    Surface shoes;

    static BodyModel Build();
};
