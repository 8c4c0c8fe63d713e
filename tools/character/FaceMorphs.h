#pragma once
// The face's 22 blend shapes in mesh order: a width and a height shape for each of the eight
// face parts (part k: 2k and 2k+1), the win expression, then the five shapes the face animator
// drives (smile, eyes right, eyes left, blink, sad).
//
// A part's width shape scales its features horizontally about their centres, its height shape
// vertically; neither moves anything else.

#include <array>
#include <string_view>

#include <glm/vec3.hpp>

#include "tools/character/FeaturePiece.h"

class FaceMorphs {
public:
    static constexpr int Count = 22;
    static constexpr int PartCount = 8;

    static const std::array<std::string_view, Count>& Names();
    // The features that part `part`'s two shapes move.
    static bool PartMoves(int part, Feature feature);
    // How far shape `shape` at weight 100 moves the point p of the piece's surface.
    static glm::dvec3 Displacement(int shape, const FeaturePiece& piece, glm::dvec3 p);
};
